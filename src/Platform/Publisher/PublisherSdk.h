#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/World.h"
#include "Platform/LinkOpener.h"
#include "Platform/Publisher/AdvertCard.h"
#include "Platform/Publisher/AdvertCardView.h"
#include "Platform/Publisher/AnalyticsLog.h"
#include "Platform/Publisher/PublisherSettings.h"
#include "Platform/Publisher/TextTable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The record into which the publisher places the game's remote configuration.
struct VexoKitGameConfig {
    /// A JSON object as text, handed over unchanged from `remote-config.json`; empty when there is none.
    std::string RemoteConfigJson;
};

/// How the game starts the publisher's services.
struct PublisherStartOptions {
    bool autoBanner = false; ///< show the banner as soon as the services start
    bool autoBannerTimeouts = false; ///< accepted; the stand-in's banner has no time-outs
    int drawOrder = 0; ///< where the interface draws the advert card and the banner among its canvases
};

/// The publisher's services, standing in on the desktop: adverts as placeholder cards, the banner as a flag, the
/// remote configuration from `remote-config.json`, analytics into `analytics.jsonl`, texts from the game's own table,
/// links opened in the browser, and the rate-app prompt answered locally. Nothing is sent over a network. How it
/// behaves comes from `publisher.json` in the player's folder. One per world, used on the game's thread.
///
/// Every callback is bound to its owner and skipped once the owner is gone; it may run at once or much later.
class PublisherSdk : public WorldSystem {
public:
    static constexpr std::string_view RemoteConfigFileName = "remote-config.json";
    /// A larger remote configuration is refused.
    static constexpr std::size_t MaxRemoteConfigBytes = 1024 * 1024;

    /// Reads `publisher.json` in the player's folder; an empty path reads and writes no files.
    explicit PublisherSdk(std::filesystem::path folder);
    PublisherSdk(const PublisherSdk&) = delete;
    PublisherSdk& operator=(const PublisherSdk&) = delete;

    /// Adds the services to the world, with the player's folder, and gives them.
    static PublisherSdk& Install(World& world, std::filesystem::path folder);
    /// The current world's services; throws std::logic_error when none were installed.
    static PublisherSdk& Current();

    /// As read from `publisher.json` when the services were made.
    const PublisherSettings& Settings() const { return _settings; }

    /// Starts the services: reads the remote configuration, shows the banner when asked, then calls initialised.
    /// A damaged remote configuration is logged and handed over as empty. A second call only calls back.
    void Initialise(const PublisherStartOptions& options, Callback<> initialised = {});
    /// Whether Initialise has run; until then no advert can show.
    bool IsInitialised() const { return _isInitialised; }
    /// Values laid over `remote-config.json` when the services start, member by member, without writing the file: a
    /// JSON object as text. Values that are not an object are refused with an error logged.
    void SetRemoteConfigOverrides(std::string jsonObject) { _remoteOverrides = std::move(jsonObject); }
    /// The remote configuration; empty until the services have started.
    const VexoKitGameConfig& GameConfig() const { return _gameConfig; }
    /// The start options' draw order, for the interface.
    int DrawOrder() const { return _options.drawOrder; }

    /// Whether an interstitial could show now: the services have started, `publisher.json` allows interstitials,
    /// the placement is named and no advert is on screen.
    bool IsInterstitialReady(std::string_view placement) const;
    /// Shows an interstitial card; closed runs once when it has gone, or at once when none can show.
    void ShowInterstitial(std::string_view placement, Callback<> closed);
    /// As IsInterstitialReady, for rewarded adverts.
    bool IsRewardedReady(std::string_view placement) const;
    /// Shows a rewarded card; finished runs once with whether the reward was earned, or at once with false when none
    /// can show.
    void ShowRewarded(std::string_view placement, Callback<bool> finished);
    /// The card on screen, for the interface to draw and close; nullptr when none is shown.
    AdvertCard* CurrentAdvert();
    /// The close button of the card on screen: ends it, earning nothing, and takes its view away.
    void CloseAdvert();
    /// What draws the card on screen and takes its touches; empty while none is shown, or for services that are
    /// not their world's.
    Ref<AdvertCardView> CardView() const { return _view; }

    /// The banner is a placeholder strip along the bottom of the screen; each call is an analytics line.
    void ShowBanner();
    /// Hides the banner; each call is an analytics line.
    void HideBanner();
    /// Whether the banner is up.
    bool IsBannerShown() const { return _isBannerShown; }
    /// The banner's strip while it is up, for services that are their world's.
    Ref<SceneObject> BannerStrip() const { return _bannerStrip; }

    /// The texts of the player's language, as the content provides them.
    void SetTexts(TextTable texts) { _texts = std::move(texts); }
    /// Whether the table has a text for the key, even an empty one.
    bool HasText(std::string_view key) const { return _texts.Has(key); }
    /// The key's text with up to five values put in its `{0}` to `{4}`; the key itself when there is no text.
    std::string Text(std::string_view key, std::initializer_list<std::string_view> values = {}) const {
        return _texts.Format(key, values);
    }
    /// The player's language code from `publisher.json`; safe to use as a file name.
    const std::string& LanguageCode() const { return _settings.language; }

    /// Whether the player is asked for consent, so that the game offers to revoke it.
    bool ConsentApplies() const { return _settings.consentApplies; }
    /// Withdraws the player's consent; the stand-in collects nothing, so this is only logged.
    void RevokeConsent();
    /// Opens the privacy-policy link of `publisher.json` in the browser.
    void OpenPrivacyPolicy();
    /// Opens the support page of `publisher.json` in the browser; details of the request are not used here.
    void OpenSupportPage(std::string_view details);
    /// Asks for a rating; the stand-in answers "not now" itself and the game does not wait.
    void ShowRatePrompt();

    /// Where analytics lines go.
    AnalyticsLog& Analytics() { return _analytics; }

    /// Counts the card down in unscaled time at the start of each frame.
    void RunPhase(FramePhase phase) override;
    /// A card still shown when the world ends is closed, earning nothing, so that nothing waits on it afterwards.
    void OnQuit() override;

private:
    bool IsAdvertShown() const { return _card && _card->IsShown(); }
    void ShowCard(AdvertKind kind, std::string_view placement, Callback<bool> finished);
    /// Takes the view away once its card has ended.
    void DropEndedView();
    /// Only the world's own services are drawn; a stray second copy has no screen to draw on.
    bool IsTheWorldsOwn() const;
    void OpenLink(const std::string& url, std::string_view what);
    void ReadRemoteConfig();
    static std::string ReadRemoteConfigFile(const std::filesystem::path& path);
    void LayOverrides();

    std::filesystem::path _folder;
    PublisherSettings _settings;
    PublisherStartOptions _options;
    AnalyticsLog _analytics;
    TextTable _texts;
    LinkOpener _links;
    VexoKitGameConfig _gameConfig;
    std::string _remoteOverrides;
    std::unique_ptr<AdvertCard> _card;
    Ref<AdvertCardView> _view;
    Ref<SceneObject> _bannerStrip;
    /// Ended cards replaced since the last frame; kept until then, since a card is replaced from its own callback.
    std::vector<std::unique_ptr<AdvertCard>> _endedCards;
    bool _isInitialised = false;
    bool _isBannerShown = false;
};
