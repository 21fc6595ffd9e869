#pragma once

#include "Platform/Publisher/PublisherSdk.h"

#include <string_view>

/// How the game starts the publisher's services. The application's key and secret are not part of the game: the
/// services read them from their own settings, so none is written here or in any log.
class VexoKitApp {
public:
    /// The name the publisher shows for the game.
    static constexpr std::string_view AppName = "Quillory";
    /// The game runs no cross-promotion.
    static constexpr std::string_view PromoKey = "";
    static constexpr bool NotificationsEnabled = true;
    /// The publisher's own placement names for adverts that name no placement of the game's.
    static constexpr std::string_view InterstitialPlacement = "ad_interstitial";
    static constexpr std::string_view RewardedPlacement = "ad_rewarded";
    /// Where the services' own canvas draws among the interface's canvases: above every screen of the game.
    static constexpr int CanvasSortingOrder = 2000;

    /// The banner is shown by the game when it wants one, never by the services on their own.
    static PublisherStartOptions StartOptions();
    /// Starts the current world's services with StartOptions. The application calls it once, after installing the
    /// services and before the first scene loads; the splash waits until they report themselves started.
    static void Init();
};
