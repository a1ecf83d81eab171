/*
 * Connects the engine's application events and the screens' hooks to the game's main scene. The
 * scene pointer and the purchase flag are static, so other code can reach them without holding the
 * application object. Inheriting the hooks privately means that only this class can hand itself
 * over as their receiver, which it does at launch.
 */
#pragma once

#include "Services/ScreenHooks.h"
#include "engine/core/Application.h"

#include <string>

class MainScene;

/// Starts the game, and follows it into the background and back.
class AppDelegate final : public engine::Application, private ScreenHooks {
public:
    static constexpr const char* crossPromotionAppId = "76";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() { resumeGame(); }
    static void resumeGame();

    /// Null before the launch and after the engine has shut down.
    [[nodiscard]] static MainScene* getMainScene() { return _mainScene; }
    // Stores a plain pointer and takes no ownership, so whoever sets it must set null before the
    // scene is destroyed.
    static void setMainScene(MainScene* scene) { _mainScene = scene; }
    [[nodiscard]] static bool getResumeFromIAP() { return _resumeFromIAP; }
    static void setResumeFromIAP(bool resume) { _resumeFromIAP = resume; }

    [[nodiscard]] static std::string string_replace(std::string text, const std::string& from, const std::string& to);
    /// Forty lower-case hexadecimal digits.
    [[nodiscard]] static std::string SHA1String(const std::string& text);

private:
    static void setUpDisplay();
    static void registerForPush();
    static void reportInstall();
    static void announceLaunch();

    void showConnectionError(int zOrder) override;
    void showLoading() override;
    void hideLoading() override;
    void refreshUserInfoForResumePurchase() override;

    static inline MainScene* _mainScene = nullptr;
    static inline bool _resumeFromIAP = false;
};
