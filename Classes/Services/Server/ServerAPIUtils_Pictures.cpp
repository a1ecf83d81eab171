/*
 * Fetches a picture on a worker and puts it on a sprite on the GL thread. One PictureTask travels
 * the whole way: it is made by the caller, filled by download, then queued on GLDispatcher, whose
 * call to Run applies the bytes. The threads use it in turn, so its fields need no lock.
 */
#include "Services/ScreenHooks.h"
#include "Services/Server/GLDispatcher.h"
#include "Services/Server/HttpRequest.h"
#include "Services/Server/InternetUtils.h"
#include "Services/Server/ServerAPIUtils.h"
#include "engine/core/Workers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace {

class PictureTask final : public ktthread::IGLTask {
public:
    PictureTask(CallbackTarget target, engine::Sprite* sprite, PictureOptions options)
        : _target(target), _sprite(sprite), _options(std::move(options)) {}

    void download(const std::string& url) {
        GameUtils::HttpRequest http;
        http.setUrl(url);
        _bytes = http.DownloadData();
        if (!http.succeeded())
            _bytes.clear();
    }

    void Run() override {
        _target.deliver([this] {
            apply();
            // Also after a failure: the indicator swallows every touch.
            if (_options.showLoading)
                ScreenHooks::current().hideLoading();
        });
    }

private:
    void apply() {
        // stillWanted is asked only when there are bytes, and on the GL thread just before use, so
        // it sees the current state of the screen.
        if (_bytes.empty() || (_options.stillWanted && !_options.stillWanted()))
            return;
        engine::Texture* texture = engine::Texture::createFromBytes(std::move(_bytes));
        if (!texture || texture->getPixelSize().width <= 0 || texture->getPixelSize().height <= 0)
            return;
        _sprite->setTexture(texture);
        _sprite->setVisible(true);
        if (_options.scale != PictureOptions::KeepScale)
            _sprite->setScale(_options.scale);
    }

    CallbackTarget _target;
    // Holds a reference, so the sprite outlives the download even if its scene drops it.
    engine::RefPtr<engine::Sprite> _sprite;
    PictureOptions _options;
    GameUtils::BufferStruct _bytes;
};

} // namespace

void ServerAPIUtils::setPictureAsync(CallbackTarget target, engine::Sprite* sprite, const std::string& url,
                                     PictureOptions options) {
    // Must come before showLoading: on this early return there would be no task to hide the
    // indicator again.
    if (!sprite || !MobileGame::InternetUtils::hasInternet())
        return;
    if (options.showLoading)
        ScreenHooks::current().showLoading();
    engine::Workers::start([url, task = std::make_shared<PictureTask>(target, sprite, std::move(options))]() mutable {
        task->download(url);
        ktthread::GLDispatcher::sharedGLDispatcher()->AddTask(std::move(task));
    });
}
