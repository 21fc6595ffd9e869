/*
 * Draws an interface into an offscreen picture and saves it as an image file, so that its look can
 * be judged without running the game. The command line chooses between a panel built in code, a
 * content template, and a full screen or scene opened as in the game. In each case a world gets an
 * offscreen renderer first, then cameras, light and interface, then runs some frames of 1/60
 * second, and finally the picture is saved. The panel's artwork comes from SVG strings that
 * Picture turns into textures, while its donut is a real mesh placed inside the interface.
 */
#include "Data/Save/GameSaveData.h"
#include "Engine/Content/Resources.h"
#include "Engine/Rendering/Assets.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/GameScreen.h"
#include "Engine/Rendering/GraphicsDevice.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshDrawer.h"
#include "Engine/Rendering/ModelBuilder.h"
#include "Engine/Rendering/ModelRecipeJson.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/SvgPicture.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/World.h"
#include "Engine/System/StoredSettings.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphics/UiImage.h"
#include "Engine/Ui/Text/Text.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/UI/UiCamera.h"
#include "MenuBoardSample.h"
#include "MetaGame/MetaGameScreen.h"
#include "Platform/Publisher/PublisherSdk.h"
#include "Platform/Publisher/TextTable.h"
#include "Screens/OptionsScreen/OptionsScreen.h"
#include "Screens/StartScreen/StartScreen.h"
#include "Screens/UnlockOrdersCategoryScreen/UnlockOrdersCategoryScreen.h"
#include "Screens/WellDoneScreen/WellDoneScreen.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const Color Cocoa = Color::FromHex("#5B3A29");

// Rasterises the drawing at the given pixel size, which need not be the size written in the SVG:
// the backdrop is drawn as 270 by 480 and rendered at 540 by 960.
Texture& Picture(const std::string& svg, int width, int height, const std::string& name) {
    return Assets::Create<Texture>(RasterizeSvg(svg, width, height), name);
}

/// A rounded panel: a soft shadow under a cream face with a thin wood rim.
std::string PanelSvg() {
    // The slice border of 64 reaches past the corners, the shadow's left ones ending at 6 + 56 =
    // 62, so they keep their shape when the sliced image is stretched. A larger corner radius
    // needs a larger border.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" data-slice="64">
  <rect x="6" y="14" width="188" height="184" rx="56" fill="#5B3A29" fill-opacity="0.22"/>
  <rect x="4" y="4" width="192" height="186" rx="56" fill="#E2A866"/>
  <rect x="12" y="12" width="176" height="168" rx="48" fill="#FFF4E0"/>
</svg>)svg";
}

/// A fat button: a darker lip under the face, and a gloss across its upper half.
std::string ButtonSvg(const std::string& face, const std::string& lip, const std::string& gloss) {
    // Shapes are painted in order, so the lip comes before the face that covers most of it.
    // Argument {0} is the face, {1} the lip and {2} the thin stroke around the face, while the
    // shine itself is a fixed white gradient. The text is a format string, so a literal brace
    // added to the SVG has to be doubled.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" data-slice="70 70 80 70">
  <defs>
    <linearGradient id="shine" gradientUnits="userSpaceOnUse" x1="0" y1="14" x2="0" y2="84">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0.08"/>
    </linearGradient>
  </defs>
  <rect x="4" y="22" width="192" height="174" rx="60" fill="{1}"/>
  <rect x="4" y="4" width="192" height="172" rx="60" fill="{0}"/>
  <rect x="22" y="14" width="156" height="70" rx="35" fill="url(#shine)"/>
  <rect x="4" y="4" width="192" height="172" rx="60" fill="none" stroke="{2}" stroke-opacity="0.35" stroke-width="4"/>
</svg>)svg",
                       face, lip, gloss);
}

/// The screen behind the panel: a soft sky with faint bubbles.
std::string BackdropSvg() {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="270" height="480">
  <defs>
    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="480">
      <stop offset="0" stop-color="#A9DCF9"/>
      <stop offset="1" stop-color="#7CC8F5"/>
    </linearGradient>
  </defs>
  <rect width="270" height="480" fill="url(#sky)"/>
  <circle cx="30" cy="60" r="26" fill="#FFFFFF" fill-opacity="0.18"/>
  <circle cx="235" cy="120" r="40" fill="#FFFFFF" fill-opacity="0.14"/>
  <circle cx="60" cy="420" r="48" fill="#FFFFFF" fill-opacity="0.12"/>
  <circle cx="220" cy="400" r="22" fill="#FFFFFF" fill-opacity="0.18"/>
  <circle cx="140" cy="30" r="14" fill="#FFFFFF" fill-opacity="0.2"/>
</svg>)svg";
}

/// A round coral close button with a white cross.
std::string CloseSvg() {
    // The cross is stroked twice: first wider, in translucent brown and 6 units lower as its
    // shadow, then in white on top. Swapping the two paths would put the shadow over the cross.
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <circle cx="100" cy="110" r="88" fill="#C9503F"/>
  <circle cx="100" cy="98" r="88" fill="#FF7A6B"/>
  <ellipse cx="100" cy="54" rx="56" ry="26" fill="#FFFFFF" fill-opacity="0.3"/>
  <path d="M70 68 L130 128 M130 68 L70 128" stroke="#5B3A29" stroke-opacity="0.35" stroke-width="30" stroke-linecap="round" transform="translate(0 6)"/>
  <path d="M70 68 L130 128 M130 68 L70 128" stroke="#FFFFFF" stroke-width="26" stroke-linecap="round"/>
</svg>)svg";
}

std::string CircleSvg(const std::string& fill) {
    // The given colour fills the middle disc; the shadow under it and the highlight over it stay
    // the same for any fill.
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
  <circle cx="100" cy="106" r="92" fill="#5B3A29" fill-opacity="0.18"/>
  <circle cx="100" cy="98" r="92" fill="{}"/>
  <ellipse cx="100" cy="52" rx="58" ry="30" fill="#FFFFFF" fill-opacity="0.35"/>
</svg>)svg",
                       fill);
}

/// A model recipe from the content folder as a lit toy mesh inside the interface, its root scaled to pixels.
MeshDrawer& AddModel(Transform& parent, const std::string& name, float pixels) {
    std::string path = std::string(QUILLORY_SOURCE_CONTENT) + "/models/goods/" + name + ".model.json";
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    MeshData mesh = BuildModel(ParseModelRecipe(text.str(), path));
    // Read here because the mesh is moved into its asset further down.
    MeshBounds bounds = mesh.Bounds();
    // The larger horizontal extent decides the scale, and height plays no part. A model 2 units
    // wide and 1 deep at 215 pixels is scaled by 215 / 2 = 107.5. The mesh needs some horizontal
    // extent, since this value is a divisor.
    float across = std::max(bounds.Size().x, bounds.Size().z);
    SceneObject& holder = SceneObject::Create(name, &parent);
    holder.SetLayer(5);
    // Shifts the model along negative z by its own pixel size, which keeps its volume clear of the
    // flat picture it belongs to.
    holder.GetTransform().SetLocalPosition({0, 0, -pixels});
    holder.GetTransform().SetLocalEulerAngles({-42, 0, 0});
    holder.GetTransform().SetLocalScale(Vector3(pixels / across));
    SceneObject& model = SceneObject::Create("Mesh", &holder.GetTransform());
    model.SetLayer(5);
    // Puts the middle of the mesh on the holder's origin, so the holder's tilt and scale act
    // around the centre of the model. This is why the mesh sits on a child and not on the holder
    // itself.
    model.GetTransform().SetLocalPosition(-bounds.Center());
    MeshDrawer& drawer = model.AddComponent<MeshDrawer>();
    drawer.SetMesh(&Assets::Create<Mesh>(std::move(mesh), name));
    drawer.SetSharedMaterial(&Assets::Create<Material>("Toy", name));
    return drawer;
}

// Both anchors are the same point, so the rect does not stretch with its parent and the size delta
// is its full size. The position counts from that anchor: {1, 1} with {-30, -30} lies 30 left of
// and 30 below the parent's upper right corner.
UiRect& Place(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, const std::string& name) {
    UiRect& rect = UiRect::Create(name, &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Returns the component so that the caller can go on to add an outline or a shadow.
Text& AddText(UiRect& rect, const std::string& words, float size, Color color, Alignment alignment) {
    Text& text = rect.Owner().AddComponent<Text>();
    text.SetText(words);
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(alignment);
    return text;
}

// Builds the sample from back to front: the backdrop is created before the panel, and the panel
// before the parts that lie on it. Moving the backdrop to the end would put it over the rest.
void BuildPanel() {
    UiRect& root = UiRect::Create("Sample Screen");
    // The same layer that AddModel sets on its objects, so that the donut is treated like the
    // interface around it.
    root.Owner().SetLayer(5);
    root.Owner().AddComponent<Canvas>();

    UiRect& backdrop = Place(root, Vector2(0.5f), {0, 0}, GameScreen::Size(), "Backdrop");
    backdrop.Owner().AddComponent<UiImage>().SetTexture(&Picture(BackdropSvg(), 540, 960, "Backdrop"));

    UiRect& panel = Place(root, Vector2(0.5f), {0, 40}, {860, 1080}, "Panel");
    UiImage& panelImage = panel.Owner().AddComponent<UiImage>();
    panelImage.SetTexture(&Picture(PanelSvg(), 200, 200, "Panel"));
    // The 200 by 200 picture fills 860 by 1080. Without slicing, rim and corners would be
    // stretched unevenly along with the middle.
    panelImage.SetKind(ImageKind::Sliced);

    UiRect& close = Place(panel, {1.0f, 1.0f}, {-30, -30}, {150, 150}, "Close Button");
    close.Owner().AddComponent<UiImage>().SetTexture(&Picture(CloseSvg(), 150, 150, "Close"));

    UiRect& ribbon = Place(panel, {0.5f, 1.0f}, {0, -20}, {640, 170}, "Ribbon");
    UiImage& ribbonImage = ribbon.Owner().AddComponent<UiImage>();
    ribbonImage.SetTexture(&Picture(ButtonSvg("#FF7A6B", "#C9503F", "#FFFFFF"), 200, 200, "Ribbon"));
    ribbonImage.SetKind(ImageKind::Sliced);
    // Raised by 10 because the face of the ribbon is not centred in its picture: it covers 4 to
    // 176 of 200, with its middle at 90 instead of 100. The label of the play button below is
    // raised for the same reason.
    UiRect& title = Place(ribbon, Vector2(0.5f), {0, 10}, {600, 120}, "Title");
    AddText(title, "Donut Shop", 84, Color::White, Alignment::Center).SetOutline(7, Cocoa);

    UiRect& badge = Place(panel, {0.5f, 1.0f}, {0, -330}, {300, 300}, "Badge");
    badge.Owner().AddComponent<UiImage>().SetTexture(&Picture(CircleSvg("#9FE3C8"), 300, 300, "Badge"));
    AddModel(badge, "Donut", 215);

    UiRect& label = Place(panel, {0.5f, 0.5f}, {0, -40}, {720, 200}, "Label");
    // The colour tag inside the string tints one word; the remaining words use the colour passed
    // to AddText.
    AddText(label, "Fresh from the oven!\nSprinkles on <color=#FF7A6B>every</color> one.", 56, Cocoa,
            Alignment::Center);

    UiRect& price = Place(panel, {0.5f, 0.0f}, {0, 330}, {500, 90}, "Price");
    AddText(price, "\xF0\x9F\xAA\x99 300", 72, Cocoa, Alignment::Center);

    UiRect& button = Place(panel, {0.5f, 0.0f}, {0, 170}, {560, 190}, "Play Button");
    UiImage& buttonImage = button.Owner().AddComponent<UiImage>();
    buttonImage.SetTexture(&Picture(ButtonSvg("#5CCB4F", "#3A9A31", "#FFFFFF"), 200, 200, "Go Button"));
    buttonImage.SetKind(ImageKind::Sliced);
    UiRect& buttonLabel = Place(button, Vector2(0.5f), {0, 12}, {520, 130}, "Label");
    Text& buy = AddText(buttonLabel, "BUY", 92, Color::White, Alignment::Center);
    buy.SetOutline(7, Color::FromHex("#2E6B27"));
    buy.SetShadow({0, -6}, Color::FromHex("#2E6B27").WithAlpha(0.6f));
}

/// A content template of the interface over the sample's sky.
void BuildTemplate(const std::string& name) {
    // The backdrop has a canvas of its own and is created before the template, which is
    // instantiated as a separate object and not as a child of it.
    UiRect& root = UiRect::Create("Backdrop Screen");
    root.Owner().SetLayer(5);
    root.Owner().AddComponent<Canvas>();
    UiRect& backdrop = Place(root, Vector2(0.5f), {0, 0}, GameScreen::Size(), "Backdrop");
    backdrop.Owner().AddComponent<UiImage>().SetTexture(&Picture(BackdropSvg(), 540, 960, "Backdrop"));
    Resources::Instantiate(name);
    FillSampleMenuBoards();
}

/// Opens a screen of content as the game opens it, with the given look, under the interface camera.
bool OpenScreen(std::string_view look) {
    // Returns false for a look that is not known here, and DrawScreen then treats the word as the
    // name of a scene. A new look therefore has to be handled here before it can be opened with
    // prepared input.
    if (look == "start" || look == "start-vip" || look == "start-offer") {
        StartScreen::Input input;
        input.Day = 6;
        // "start-offer" counts as VIP too, so it shows that state together with the rewarded video
        // offer.
        input.IsVip = look != "start";
        input.OfferRewardedVideo = look == "start-offer";
        StartScreen::Show(input);
        return true;
    }
    if (look == "welldone" || look == "welldone-reward" || look == "welldone-advert") {
        // The level is stored before the screen is shown, so the screen can already find it when
        // it opens. The advert look differs from the reward look in this value alone, since both
        // get the reward below.
        GameSaveData::Instance().SetCurrentLevel(look == "welldone-advert" ? 3 : 0);
        WellDoneScreen::Input input;
        if (look != "welldone")
            input.Reward = RewardControl::Input{120, 3, 360, {}, {}};
        WellDoneScreen::Show(input);
        return true;
    }
    if (look == "unlock" || look == "unlock-all") {
        UnlockOrdersCategoryScreen::Input input;
        // "unlock" and "unlock-all" get the same category, progress and reward, and differ in this
        // flag alone.
        input.ShowProgress = look == "unlock";
        input.Category = OrdersCategory(3);
        input.Progress = 0.3f;
        input.ProgressIncrease = 0.25f;
        input.Reward = RewardControl::Input{120, 3, 360, {}, {}};
        UnlockOrdersCategoryScreen::Show(input);
        return true;
    }
    if (look == "meta") {
        MetaGameScreen::Show({});
        return true;
    }
    if (look == "options" || look == "options-pause") {
        OptionsScreen::Input input;
        input.IsPause = look == "options-pause";
        input.IsShowGdprButton = true;
        OptionsScreen::Show(input);
        return true;
    }
    return false;
}

/// Draws world offscreen at the game screen's size; nullptr, said on stderr, where no context can be made.
RenderSystem* AttachOffscreenRenderer(World& world) {
    auto device = GraphicsDevice::CreateOffscreen({GameScreen::Width, GameScreen::Height});
    if (!device) {
        std::fputs("quillory-interface-sample: no GL ES 3.0 context can be made here\n", stderr);
        return nullptr;
    }
    world.AddSystem(std::make_unique<RenderSystem>());
    // The world has taken ownership of the system, so it is fetched back from there. The pointer
    // returned at the end is valid as long as the world is.
    RenderSystem& renderer = *world.GetSystem<RenderSystem>();
    renderer.SetDevice(std::move(device));
    return &renderer;
}

/// Draws a screen scene of content at the game screen's size after seconds of its entrance.
int DrawScreen(const char* out, std::string_view look, double seconds) {
    // Set before the texts and the screen are requested, because both are read from the content
    // folder.
    Resources::SetFallbackRoot(QUILLORY_SOURCE_CONTENT);
    World world;
    RenderSystem* renderer = AttachOffscreenRenderer(world);
    if (!renderer)
        return 1;
    Resources::InstallSceneBuilder(world);
    // Settings written during the run go to a folder under the system's temporary directory. That
    // folder is not emptied here, so a later run can find what an earlier one stored.
    StoredSettings::SetCurrent(
        std::make_unique<StoredSettings>(std::filesystem::temp_directory_path() / "quillory-interface-sample"));
    PublisherSdk& sdk = PublisherSdk::Install(world, {});
    sdk.Initialise({.drawOrder = 2000});
    // English texts are optional: without the file the run goes on and no table is set.
    if (Resources::Exists("texts/en"))
        sdk.SetTexts(TextTable::FromJson(Resources::ReadText("texts/en"), "texts/en"));
    SceneObject& eye = SceneObject::Create("Camera");
    eye.AddComponent<Camera>().SetBackground(Color::FromHex("#E9C894"));
    SceneObject& sun = SceneObject::Create("Key Light");
    sun.GetTransform().SetForward({0.4f, -0.7f, 0.6f});
    sun.AddComponent<Light>();
    Camera& ui = *SceneObject::Create("UiCamera").AddComponent<ZorvTools::UiCamera>().GetCamera();
    ui.SetProjection(Projection::Orthographic);
    // The camera sits at z = 0, and interface models such as those from AddModel extend to
    // negative z. The negative near plane keeps them in the picture.
    ui.SetNearPlane(-1000.0f);
    ui.SetBackground(Color::FromHex("#E9C894"));
    ui.Owner().GetTransform().SetPosition({540.0f, 960.0f, 0.0f});
    if (!OpenScreen(look))
        world.LoadScene(std::string(look));
    // Runs fixed steps, so the result does not depend on the speed of the machine. Three seconds
    // give about 180 frames, and zero or less gives none.
    for (double time = 0; time < seconds; time += 1.0 / 60.0)
        world.RunFrame(1.0 / 60.0);
    if (!renderer->SaveScreenshot(out)) {
        std::fprintf(stderr, "quillory-interface-sample: cannot write '%s'\n", out);
        return 1;
    }
    std::printf("wrote %s\n", out);
    world.Quit();
    // Released after Quit, so that code which runs while the world shuts down still finds a
    // settings store.
    StoredSettings::SetCurrent(nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string_view screen = argc >= 3 ? argv[2] : "panel";
    // Handled before the usage check below, because this mode accepts a fifth argument that the
    // check would reject. Here argv[3] names the look, and the optional argv[4] replaces the
    // default of 3 seconds.
    if (argc >= 4 && screen == "screen") {
        try {
            return DrawScreen(argv[1], argv[3], argc >= 5 ? std::atof(argv[4]) : 3.0);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "quillory-interface-sample: %s\n", error.what());
            return 1;
        }
    }
    // A word other than the three built-in names is taken as a template name, so a misspelt
    // "panel" is looked up in the content folder and gets no usage message.
    const bool isTemplate = screen != "panel" && screen != "advert" && screen != "banner";
    // atof yields 0 for text that is not a number, which then means no extra play time.
    const double seconds = argc == 4 ? std::atof(argv[3]) : 0.0;
    // Seconds are accepted for templates alone. A wrong command line ends with 2, while a failure
    // during drawing ends with 1.
    if (argc < 2 || argc > 4 || (argc == 4 && !isTemplate)) {
        std::fputs("usage: quillory-interface-sample OUT.png [panel|advert|banner|TEMPLATE [SECONDS]]\n"
                   "       quillory-interface-sample OUT.png screen "
                   "SCENE|start|start-vip|start-offer|options|options-pause|welldone|welldone-reward|welldone-advert|"
                   "unlock|unlock-all|meta [SECONDS]\n"
                   "  advert and banner show the publisher stand-in's advert card or banner over the panel.\n"
                   "  TEMPLATE is an interface template of the content folder, drawn over the sample's sky after\n"
                   "  SECONDS of play (0).\n",
                   stderr);
        return 2;
    }
    try {
        World world;
        RenderSystem* renderer = AttachOffscreenRenderer(world);
        if (!renderer)
            return 1;
        SceneObject& eye = SceneObject::Create("Camera");
        eye.AddComponent<Camera>().SetBackground({0.2f, 0.2f, 0.25f, 1.0f});
        SceneObject& sun = SceneObject::Create("Key Light");
        sun.GetTransform().SetForward({0.4f, -0.7f, 0.6f});
        sun.AddComponent<Light>();
        Resources::SetFallbackRoot(QUILLORY_SOURCE_CONTENT);
        if (isTemplate) {
            // Templates get the publisher installed but not initialised. The advert and banner
            // cases further down do both, because they go on to show something through it.
            PublisherSdk::Install(world, {});
            BuildTemplate(std::string(screen));
        } else
            BuildPanel();
        if (!isTemplate && screen != "panel") {
            // Comes after BuildPanel, so the panel is already there for the advert card or banner
            // to cover.
            PublisherSdk& sdk = PublisherSdk::Install(world, {});
            sdk.Initialise({.drawOrder = 2000});
            if (screen == "advert")
                sdk.ShowRewarded("ad_rewarded_sample", Callback<bool>::Free([](bool) {}));
            else
                sdk.ShowBanner();
        }
        // One frame is run whatever the play time, so that the scene has been updated before the
        // picture is saved. A template given 1 second therefore gets this frame plus about 60
        // more.
        world.RunFrame(1.0 / 60.0);
        for (double played = 0; played < seconds; played += 1.0 / 60.0)
            world.RunFrame(1.0 / 60.0);
        if (!renderer->SaveScreenshot(argv[1])) {
            std::fprintf(stderr, "quillory-interface-sample: cannot write '%s'\n", argv[1]);
            return 1;
        }
        std::printf("wrote %s\n", argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillory-interface-sample: %s\n", error.what());
        return 1;
    }
    return 0;
}
