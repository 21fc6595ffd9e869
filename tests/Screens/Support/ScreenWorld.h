#pragma once

#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Engine/Ui/UiGroup.h"
#include "Framework/Ads/AdsHelper.h"
#include "Framework/Ads/VexoKitApp.h"
#include "Framework/BackButton/BackButtonPressedEventArgs.h"
#include "Framework/Localization/LocalizationHelper.h"
#include "Framework/UI/UiCamera.h"
#include "Framework/UI/UiScreenLayout.h"
#include "Framework/UI/ZorvButton.h"
#include "Platform/Publisher/AdvertCard.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/TextTable.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TestWorld.h"

#include <filesystem>
#include <memory>
#include <string>

/// The game's own content with the test settings asset laid in over the shipped one, built once for the run out of
/// links to its files.
inline const std::filesystem::path& ScreensContent() {
    namespace fs = std::filesystem;
    static TempFolder folder;
    static bool built = false;
    if (!built) {
        built = true;
        fs::path source = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "content";
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            fs::path target = folder.Path() / fs::relative(entry.path(), source);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
        fs::path settings = fs::path(__FILE__).parent_path().parent_path().parent_path() / "Data" / "fixtures" /
                            "settings" / "GameSettings.asset.json";
        fs::path laid = folder.Path() / "settings" / "GameSettings.asset.json";
        fs::create_directories(laid.parent_path());
        fs::remove(laid);
        fs::create_symlink(settings, laid);
    }
    return folder.Path();
}

/// A world that opens the game's screens from content under the interface camera, with a player's saved state in
/// a temporary folder, the publisher's stand-in and the screens' English texts.
class ScreenWorld : public TestWorld {
protected:
    ScreenWorld() {
        Resources::InstallSceneBuilder(world);
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path() / "player"));
        sdk = &PublisherSdk::Install(world, folder.Path());
        VexoKitApp::Init();
        sdk->SetTexts(TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en"));
        SceneObject::Create("Localization").AddComponent<LocalizationHelper>();
        Camera& camera = *SceneObject::Create("UiCamera").AddComponent<ZorvTools::UiCamera>().GetCamera();
        camera.Owner().GetTransform().SetPosition({540.0f, 960.0f, 0.0f});
        GameSaveData::Instance().SetCurrentLevel(3);
    }
    ~ScreenWorld() override {
        ZorvTools::AdsHelper::SetIsAdsSimulationEnabled(false);
        world.Quit();
        StoredSettings::SetCurrent(nullptr);
    }

    /// Writes designer values over the test settings.
    void Design(std::string_view json) { ASSERT_EQ(FromJson(GameSettings::RequireInstance(), json), ""); }

    /// The screen's piece at path under its root.
    template <class T = SceneObject>
    T& Piece(Component& screen, const std::string& path) {
        SceneObject* object = screen.Owner().Find(path);
        EXPECT_NE(object, nullptr) << path;
        if constexpr (std::is_same_v<T, SceneObject>)
            return *object;
        else
            return *object->GetComponent<T>();
    }
    static bool Shown(const SceneObject& object) { return object.ActiveInHierarchy(); }
    static bool Shown(const Component& component) { return component.Owner().ActiveInHierarchy(); }
    /// Presses the back key at the screen, as the back-button chain would.
    ZorvTools::BackButtonPressedEventResult Back(ZorvTools::IBackButtonHandler& screen) {
        ZorvTools::BackButtonPressedEventArgs args;
        screen.OnBackButtonPressed(args);
        return args.Result();
    }

    ScopedEnvironment content{"QUILLORY_CONTENT", ScreensContent().string()};
    TempFolder folder;
    PublisherSdk* sdk = nullptr;
};
