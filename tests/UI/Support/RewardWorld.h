/*
 * Gives reward tests a player's saved state, a publisher and ready-made offer buttons. The
 * constructor points the stored settings at a temporary folder before it installs the publisher
 * and starts the advert layer, and the destructor takes this down again so that the next test
 * starts fresh. MakeOffer assembles a composite button from a list of kinds, and OffersReported
 * reads back from the analytics log what was reported. The log lies in the same temporary folder
 * as the settings.
 */
#pragma once

#include "Data/DataContent.h"
#include "Data/Save/GameSaveData.h"
#include "Data/Settings/GameSettings.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/System/TempFolder.h"
#include "Engine/Ui/UiGroup.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/Ads/AdsHelper.h"
#include "Framework/Ads/VexoKitApp.h"
#include "Framework/DesignerReference.h"
#include "Framework/UI/ClickableZorvButton.h"
#include "Framework/UI/RewardedVideoZorvButtonModule.h"
#include "Platform/Publisher/AdvertCard.h"
#include "Platform/Publisher/AnalyticsLog.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Support/TestWorld.h"
#include "UI/ComplexButton/AdsButtonContainer.h"
#include "UI/ComplexButton/ComplexButton.h"
#include "UI/ComplexButton/SkipRewardButtonContainer.h"
#include "UI/ComplexButton/TicketsButtonContainer.h"

#include <memory>
#include <string>
#include <vector>

/// A world with a player's saved state in a temporary folder, the publisher's stand-in with rewarded adverts, and
/// composite buttons built as content builds them.
class RewardWorld : public TestWorld {
public:
    enum class Kind { Ads, Tickets, Skip };

protected:
    /// A composite button and its containers, in hierarchy order.
    struct Offer {
        // Both lists run parallel to the kinds passed to MakeOffer, so buttons[1] and
        // containers[1] belong to the second kind.
        ComplexButton* button = nullptr;
        std::vector<ButtonContainerBase*> containers;
        std::vector<ZorvTools::UI::ZorvButton*> buttons;
    };

    RewardWorld() {
        StoredSettings::SetCurrent(std::make_unique<StoredSettings>(folder.Path() / "player"));
        sdk = &PublisherSdk::Install(world, folder.Path());
        VexoKitApp::Init();
    }
    ~RewardWorld() override {
        // These settings are reached through static calls and would outlast the fixture, so they
        // are put back by hand. The world quits while the stored settings are still in place, and
        // the folder, being a member, is deleted after this body has run.
        ZorvTools::AdsHelper::SetIsAdsSimulationEnabled(false);
        world.Quit();
        StoredSettings::SetCurrent(nullptr);
    }

    /// A level past the first, so the result offers an extra reward.
    void PlayPastFirstLevel() { GameSaveData::Instance().SetCurrentLevel(3); }

    /// Builds inactive and switches on at the end, as a scene does, so the containers are there when it is made.
    Offer MakeOffer(std::vector<Kind> kinds, Transform* parent = nullptr, bool switchOn = true) {
        Offer offer;
        UiRect& root = UiRect::Create("Offer", parent);
        // The children below are added while the root is inactive. If it were active, the
        // composite button would come alive before its containers existed.
        root.Owner().SetActive(false);
        UiGroup& group = root.Owner().AddComponent<UiGroup>();
        offer.button = &root.Owner().AddComponent<ComplexButton>();
        SetDesignerReference(*offer.button, "_group", group);
        for (Kind kind : kinds) {
            UiRect& rect = UiRect::Create(KindName(kind), &root);
            rect.Owner().AddComponent<UiGroup>();
            auto& button = rect.Owner().AddComponent<ZorvTools::UI::ClickableZorvButton>();
            button.Reset();
            offer.buttons.push_back(&button);
            ButtonContainerBase* container = nullptr;
            if (kind == Kind::Ads) {
                auto& module = rect.Owner().AddComponent<ZorvTools::UI::RewardedVideoZorvButtonModule>();
                module.Reset();
                auto& ads = rect.Owner().AddComponent<AdsButtonContainer>();
                // The advert container refers to the rewarded-video module beside the button,
                // whereas the ticket and skip containers refer to the button itself.
                SetDesignerReference(ads, "_button", module);
                container = &ads;
            } else if (kind == Kind::Tickets) {
                auto& tickets = rect.Owner().AddComponent<TicketsButtonContainer>();
                SetDesignerReference(tickets, "_button", button);
                container = &tickets;
            } else {
                auto& skip = rect.Owner().AddComponent<SkipRewardButtonContainer>();
                SetDesignerReference(skip, "_button", button);
                container = &skip;
            }
            offer.containers.push_back(container);
        }
        // With switchOn false the offer is returned inactive, so a caller can still change the
        // player's state before the button makes its first choice.
        if (switchOn)
            root.Owner().SetActive(true);
        return offer;
    }

    // These become the objects' names, which tests compare to learn which button an offer has made
    // active.
    static std::string KindName(Kind kind) {
        return kind == Kind::Ads ? "Ads" : kind == Kind::Tickets ? "Tickets" : "Skip";
    }

    /// The analytics lines of rewarded offers.
    int OffersReported() {
        int count = 0;
        std::string text = ReadText(folder.Path() / AnalyticsLog::FileName);
        // The search includes the quotation marks, so a longer name that merely contains these
        // words is not counted. Moving on by one character after a hit keeps the same hit from
        // being found twice. Text without a match gives 0.
        for (size_t at = 0; (at = text.find("\"rewarded_offer\"", at)) != std::string::npos; ++at)
            ++count;
        return count;
    }

    // Declared first and therefore destroyed last of these members, so the folder still exists
    // while the content is being released.
    TempFolder folder;
    DataContent content;
    PublisherSdk* sdk = nullptr;
};
