/*
 * Walks the scene in draw order and paints each object's enabled image, input field and text into
 * one ImGui draw list. Every element's box is first mapped to window pixels as a BoxFrame, which
 * the sprite and text painters then draw in. Nothing is kept between calls: view, fonts and time
 * travel with the visitor.
 */
#include "engine/ui/imgui/CanvasPainter.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/imgui/SpritePainter.h"
#include "engine/ui/imgui/TextPainter.h"

namespace engine {
namespace {

ImU32 im_color(Color32 c) { return IM_COL32(c.r, c.g, c.b, c.a); }

// A button tints its face: each channel of the image colour scaled by the tint's.
Color32 tinted(Color32 c, Color32 t) {
    // Rounds to nearest, in int so the product cannot overflow: 200 tinted by 128 is (25600 + 127)
    // / 255 = 100. A tint of 255 leaves the channel unchanged.
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {mul(c.r, t.r), mul(c.g, t.g), mul(c.b, t.b), mul(c.a, t.a)};
}

void paint_image(ImDrawList& list, const SceneObject& object, const Image& image, const CanvasView& view) {
    BoxFrame frame = BoxFrame::of(image.rect(), object.node(), view);
    if (frame.empty()) return;
    Color32 color = image.color;
    // A disabled button leaves the image in its own colour.
    if (const Button* button = object.get_component<Button>(); button && button->enabled())
        color = tinted(color, button->tint());
    paint_sprite(list, frame, image, im_color(color));
}

// Texts and fields grow with their node's scale like everything else.
float pixels_per_unit(const SceneObject& object, const CanvasView& view) {
    // Only the vertical scale counts, so a node stretched sideways keeps its glyph size. With a
    // view scale of 2 and a node scale of 1.5, a font size of 24 becomes 72 pixels.
    return view.scale * object.node().lossy_scale().y;
}

struct ObjectPainter {
    ImDrawList& list;
    const CanvasView& view;
    const UiFonts& fonts;
    double time;

    // The order of the three blocks is the layering within one object: the image lies behind, then
    // the field, then the text on top.
    void operator()(const SceneObject& object) const {
        if (const Image* image = object.get_component<Image>(); image && image->enabled())
            paint_image(list, object, *image, view);
        if (const InputField* field = object.get_component<InputField>(); field && field->enabled()) {
            BoxFrame frame = BoxFrame::of(field->rect(), object.node(), view);
            if (!frame.empty()) paint_input_field(list, frame, fonts, *field, pixels_per_unit(object, view), time);
        }
        if (const Text* text = object.get_component<Text>(); text && text->enabled()) {
            BoxFrame frame = BoxFrame::of(text->rect(), object.node(), view);
            float pixels = text->fontSize * pixels_per_unit(object, view);
            paint_text(list, frame, fonts, text->text, pixels, text->alignment, im_color(text->color));
        }
    }
};

} // namespace

void paint_canvas(ImDrawList& list, const Scene& scene, const CanvasView& view, const UiFonts& fonts, double time) {
    for_each_in_draw_order(scene, ObjectPainter{list, view, fonts, time});
}

} // namespace engine
