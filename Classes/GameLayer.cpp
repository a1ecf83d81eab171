#include "GameLayer.h"

#include "AppDelegate.h"
#include "CCExtensions/MediaUtils.h"
#include "MainScene.h"
#include "Services/Database/DataUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/widgets/Menu.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// An undeclared name gives an empty handler.
SceneOwner::Handler handlerNamed(const std::map<std::string, SceneOwner::Handler>& handlers, const std::string& name) {
    const auto found = handlers.find(name);
    return found == handlers.end() ? nullptr : found->second;
}

} // namespace

// Declared here for every layer, and optional because a scene file may do without such a menu.
GameLayer::GameLayer() : ApiCaller(this) {
    bindOptional("_allButtonMenu", _allButtonMenu);
}

bool GameLayer::init() {
    if (!initWithColor(colors::clear))
        return false;
    setTouchEnabled(true);
    return true;
}

bool GameLayer::initWithCCB(const std::string& file) {
    // The qualified call skips any override of init, so a derived init can itself call this method
    // without endless recursion.
    return GameLayer::init() && addCCBNode(file);
}

bool GameLayer::initWithCCBColor(const std::string& file, Color /*color*/) {
    return initWithCCB(file);
}

bool GameLayer::addCCBNode(const std::string& file) {
    Node* root = getCCNodeFromCCB(file, this);
    // A failed read returns before the root or the file list changes.
    if (!root)
        return false;
    addChild(root);
    // With several files each root stays a child, but getCCBLayer gives the last one.
    _sceneRoot = root;
    _sceneFiles.push_back(file);
    standInForMissingMembers();
    return true;
}

Node* GameLayer::getCCNodeFromCCB(const std::string& file, SceneOwner* owner) {
    return SceneReader::read(DataUtils::getCCBData(file), file, owner, Director::shared().getWinSize());
}

void GameLayer::registerLoader(const std::string& className, NodeLoader loader) {
    NodeLoaderLibrary::shared().add(className, std::move(loader));
}

MainScene* GameLayer::mainScene() {
    return AppDelegate::getMainScene();
}

void GameLayer::playClick() {
    MediaUtils::playEffect("click.mp3");
}

ScreenSwitch* GameLayer::screens() {
    return mainScene();
}

void GameLayer::showLoading() {
    if (MainScene* scene = mainScene())
        scene->showLoading();
}

void GameLayer::hideLoading() {
    if (MainScene* scene = mainScene())
        scene->hideLoading();
}

void GameLayer::cleanup() {
    // A removed layer lives on until the end of the frame, in which a reply could still reach it.
    dropPendingReplies();
    ColorLayer::cleanup();
}

// Climbs past an unbroken run of game layers and returns the first ancestor of another kind, or
// null when the run reaches the top of the tree.
Node* GameLayer::getTopParent() const {
    Node* ancestor = getParent();
    while (dynamic_cast<GameLayer*>(ancestor))
        ancestor = ancestor->getParent();
    return ancestor;
}

bool GameLayer::onAssignCCBMemberVariable(const std::string& name, Node* node) {
    const auto found = _members.find(name);
    if (found == _members.end())
        return false;
    found->second.assign(node);
    found->second.assigned = true;
    return true;
}

GameLayer::Handler GameLayer::onResolveCCBCCMenuItemSelector(const std::string& name) {
    return handlerNamed(_menuHandlers, name);
}

GameLayer::Handler GameLayer::onResolveCCBCCControlSelector(const std::string& name) {
    return handlerNamed(_controlHandlers, name);
}

// The reader's entry points are final and forward to the virtual hooks, which is where a derived
// layer can step in.
bool GameLayer::assignMember(const std::string& name, Node* node) {
    return onAssignCCBMemberVariable(name, node);
}

GameLayer::Handler GameLayer::resolveMenuSelector(const std::string& name) {
    return onResolveCCBCCMenuItemSelector(name);
}

GameLayer::Handler GameLayer::resolveControlSelector(const std::string& name) {
    return onResolveCCBCCControlSelector(name);
}

// Names the place of the bind call, not of the scene file. "/src/Classes/Popup/Gift.cpp" is
// shortened to "Classes/Popup/Gift"; a path without "Classes/" keeps its directories.
void GameLayer::reportWrongMember(const std::source_location& where) {
    std::string_view path = where.file_name();
    if (const auto root = path.rfind("Classes/"); root != std::string_view::npos)
        path.remove_prefix(root);
    path = path.substr(0, path.rfind('.'));
    messageBox("Assert error", fmt::sprintf("%s function:%s line:%d", path, "onAssignCCBMemberVariable", where.line()));
}

void GameLayer::standInForMissingMembers() {
    for (const auto& [name, member] : _members) {
        if (!member.assigned && !member.optional)
            member.standIn();
    }
}

// Checked on entering rather than after a read, because a layer may build itself from several files.
void GameLayer::reportMissingMembers() {
    // Taking the list empties it, so a layer that enters a second time reports nothing, nor does
    // one that read no file.
    const std::string files = fmt::format("{}", fmt::join(std::exchange(_sceneFiles, {}), " and "));
    for (const auto& [name, member] : _members) {
        if (!member.assigned && !member.optional && !files.empty())
            logError("%s: no node for the member %s", files, name);
    }
}
