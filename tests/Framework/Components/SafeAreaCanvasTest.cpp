/*
 * Checks two components that follow a UiRect. SafeAreaCanvas sets a zone's anchors from the
 * screen's safe area, at once or after the start, and RectTransformMeshQuad builds a mesh of a
 * rectangle's size. The fitter is added to an inactive canvas, given its fields and then
 * activated, so it first runs with its settings in place.
 */
#include "Framework/Components/SafeAreaCanvas.h"
#include "Framework/Components/RectTransformMeshQuad.h"

#include "Engine/Rendering/GameScreen.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiRect.h"
#include "Framework/DesignerReference.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ZorvTools::RectTransformMeshQuad;
using ZorvTools::SafeAreaCanvas;

/// A full-screen overlay canvas with a zone to fit, on a phone with a notch of 80 pixels at the top.
class SafeAreaCanvasTest : public TestWorld {
protected:
    void SetUp() override {
        // Set before a test adds its fitter, because the fit can run as soon as the canvas is
        // activated.
        GameScreen::SetSafeArea({0, 0, 1080, 1840});
        UiRect& root = UiRect::Create("Canvas");
        root.Owner().SetLayer(5);
        canvas = &root.Owner().AddComponent<Canvas>();
        zone = &UiRect::Create("Zone", &root.GetTransform());
    }

    SafeAreaCanvas& AddFitter(const std::string& values) {
        SceneObject& object = canvas->Owner();
        object.SetActive(false);
        SafeAreaCanvas& fitter = object.AddComponent<SafeAreaCanvas>();
        // The numbers 0 and 1 in a test's JSON stand for the canvas and the zone in this list.
        SetFields(fitter, values, {canvas, zone});
        object.SetActive(true);
        return fitter;
    }

    Canvas* canvas = nullptr;
    UiRect* zone = nullptr;
};

TEST_F(SafeAreaCanvasTest, TheZoneKeepsClearOfTheNotchLessTheMarginGivenBack) {
    AddFitter(R"({"_canvas": 0, "_safeZoneRectTransform": 1, "_negateSafeZoneBy": [0, 30, 0, 0]})");
    EXPECT_EQ(zone->AnchorMin(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(zone->AnchorMax().x, 1.0f);
    // The safe height of 1840 and the 30 given back make 1870 of the screen's 1920 pixels.
    EXPECT_FLOAT_EQ(zone->AnchorMax().y, 1870.0f / 1920.0f);
}

TEST_F(SafeAreaCanvasTest, ACallInStartWaitsOneFrameAfterTheStart) {
    // Anchors that no fit here would produce, so an untouched zone can be told from a fitted one.
    zone->SetAnchors(Vector2(0.25f), Vector2(0.75f));
    AddFitter(R"({"_canvas": 0, "_safeZoneRectTransform": 1, "_callInStart": true})");
    EXPECT_EQ(zone->AnchorMax(), Vector2(0.75f));
    // The first step runs the start and the second makes the fit, so the anchors are checked after
    // each.
    Step();
    EXPECT_EQ(zone->AnchorMax(), Vector2(0.75f)) << "the start itself changes nothing";
    Step();
    EXPECT_FLOAT_EQ(zone->AnchorMax().y, 1840.0f / 1920.0f);
}

TEST_F(SafeAreaCanvasTest, AMeshQuadTakesTheRectanglesSizeAndIsReleasedWithIt) {
    // With both anchors at one point the rectangle is as large as its size delta, so the mesh
    // corners lie at half of 200 x 100.
    zone->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    zone->SetSizeDelta({200, 100});
    SceneObject& object = SceneObject::Create("Quad");
    MeshDrawer& drawer = object.AddComponent<MeshDrawer>();
    RectTransformMeshQuad& quad = object.AddComponent<RectTransformMeshQuad>();
    SetFields(quad, R"({"_meshFilter": 0, "_rectTransform": 1})", {&drawer, zone});
    Step();
    ASSERT_TRUE(quad.GetMesh());
    // The drawer must hold the very mesh the component made, so the pointers are compared.
    EXPECT_EQ(drawer.GetMesh().Get(), quad.GetMesh().Get());
    EXPECT_THAT(quad.GetMesh()->Data().positions, testing::ElementsAre(Vector3(-100, -50, 0), Vector3(-100, 50, 0),
                                                                       Vector3(100, 50, 0), Vector3(100, -50, 0)));
    // This reference does not keep the mesh alive: it reads as empty once the object is destroyed.
    Ref<Mesh> mesh = quad.GetMesh();
    world.DestroyImmediate(object);
    EXPECT_FALSE(mesh) << "the mesh goes with the component";
}

} // namespace
