/*
 * Builds one long page from the art catalogue and hands it to a scroller. Build loads the art,
 * then walks the sections while PageBuilder places headings and cells downward, tracking the
 * position in the row, the depth on the page and the row's tallest cell. The final depth becomes
 * the content's height, so the scroller gets the content last. Pieces that failed to load still
 * get a cell, which shows the error. ScrollTo and PageOffsets look the scroller up anew on each
 * call.
 */
#include "client/scenes/GalleryScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "client/assets/ArtCatalogue.h"
#include "client/scenes/GalleryScroll.h"
#include "client/scenes/SceneCanvas.h"
#include "engine/animation/Animation.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Vector2;

// Canvas units, as are the other lengths here; less a margin on both sides, 672 remain for a row.
constexpr float PageWidth = 720;
constexpr float Margin = 24;
constexpr float Gap = 16;
constexpr float FrameGap = 4;
// Frame strips shrink their frames until at least this many fit on a row.
constexpr int FramesPerRow = 10;
// Larger pictures are shown shrunk to this many canvas units, with their scale; animations
// get more room.
constexpr float MaxPicture = 200;
constexpr float MaxAnimation = 320;
constexpr float LabelHeight = 40;
constexpr int LabelSize = 15;
constexpr float HeadingHeight = 60;
constexpr int HeadingSize = 26;
// Wide enough for most names under a small picture.
constexpr float MinCellWidth = 150;

constexpr engine::Color Backdrop{0.29f, 0.31f, 0.36f};
constexpr engine::Color CellShade{1, 1, 1, 0.07f};
constexpr engine::Color FailedShade{0.85f, 0.2f, 0.25f, 0.7f};
constexpr engine::Color Heading{0.933f, 0.729f, 0.353f};
constexpr engine::Color Caption{0.953f, 0.941f, 0.914f};

// A rectangle hung from its parent's top left, `topLeft` canvas units right and down.
engine::RectTransform& Place(engine::Node& parent, std::string name, Vector2 topLeft,
                             Vector2 size) {
    // Anchor and pivot both sit at the top left and y runs up, so the depth is negated: {24, 100}
    // becomes the anchored position {24, -100}. GalleryScroll negates it again to find what is in
    // view.
    auto& rect = parent.AddChild(std::move(name)).AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
    return rect;
}

engine::Image& AddImage(engine::RectTransform& rect, engine::Color color,
                        engine::AssetStore::SpritePointer sprite = nullptr) {
    auto& image = rect.GetNode().AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetSprite(std::move(sprite));
    // Lets the pointer pass through to the view's backdrop, whose node has the scroller that
    // handles drags.
    image.SetRaycastTarget(false);
    return image;
}

void AddText(engine::RectTransform& rect, std::string text, int size, engine::Color color,
             engine::TextAnchor alignment) {
    auto& label = rect.GetNode().AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetWrap(true);
    label.SetSupportRichText(false);
    label.SetRaycastTarget(false);
}

// Lays the art out down the page: a heading per section, then its pieces left to right in
// rows, each over its label; a frame strip takes whole rows of its own.
class PageBuilder {
public:
    PageBuilder(engine::Node& content, float scale) : _content(content), _scale(scale) {}

    void AddHeading(const std::string& text, engine::Color color) {
        // Closes any open row first, so the heading starts below its tallest cell. The depth then
        // grows by 60 + 8 = 68.
        EndRow();
        AddText(Place(_content, "Heading", {Margin, _y}, {Width, HeadingHeight}), text, HeadingSize,
                color, engine::TextAnchor::LowerLeft);
        _y += HeadingHeight + Gap / 2;
    }

    void AddArt(const LoadedArt& art, const std::string& directory) {
        const std::string label = Label(art.entry.name, directory);
        if (!art.Loaded()) {
            AddFailure({art.entry.size[0], art.entry.size[1]}, label, art.error);
        } else if (!art.frames.empty()) {
            AddFrames(art.frames, label + "  ×" + std::to_string(art.frames.size()));
        } else {
            AddPicture(art.sprite, label);
        }
    }

    // The parts about the middle of their cell, moved by their clip, which loops here.
    void AddAnimation(const PartsAnimation& animation, const std::string& directory) {
        const std::string label = Label(animation.name, directory) + "  (animation)";
        if (!animation.Loaded()) {
            AddFailure({MinCellWidth, MinCellWidth}, label, animation.error);
            return;
        }
        // Half the box for the moving parts: the largest extent on each axis, the same to both
        // sides because the parts sit about the middle.
        Vector2 half;
        for (const PartsAnimation::Part& part : animation.parts) {
            const Vector2 extent = Extent(animation.clip, part.path, SizeOf(*part.sprite));
            half = {std::max(half.x, extent.x), std::max(half.y, extent.y)};
        }
        const Vector2 size = half * 2;
        // Clips move the parts in world units.
        const float unit = engine::AssetStore::PixelsPerUnit;
        const float shrink = Shrink(size, {MaxAnimation, MaxAnimation});
        engine::RectTransform& picture = AddCell(size * shrink, Scaled(label, shrink));
        AddImage(picture, CellShade);
        auto& assembly = picture.GetNode().AddChild("Assembly");
        // Sizes are divided by the pixels per unit and the node's scale multiplies by it again.
        // The parts so keep their canvas size times the shrink, while a clip offset of 2 moves a
        // part 2 * unit * shrink canvas units.
        assembly.AddComponent<engine::RectTransform>().SetSizeDelta(size / unit);
        assembly.GetTransform().SetLocalScale({unit * shrink, unit * shrink, 1});
        for (const PartsAnimation::Part& part : animation.parts) {
            auto& rect = assembly.AddChild(part.path).AddComponent<engine::RectTransform>();
            rect.SetSizeDelta(SizeOf(*part.sprite) / unit);
            AddImage(rect, {1, 1, 1, 1}, part.sprite);
        }
        // A copy, because the loaded clip is const here and has to be changed to loop.
        engine::AnimationClip clip = animation.clip;
        clip.loop = true;
        auto& player = assembly.AddComponent<engine::Animation>();
        player.AddClip(std::move(clip));
        player.Play();
    }

    // Closes the last row so that its height counts, so call this after the last piece. A second
    // call gives the same number, as no row is open by then.
    float Height() {
        EndRow();
        return _y + Margin;
    }

private:
    static constexpr float Width = PageWidth - 2 * Margin;

    // The name below its section's folder.
    static std::string Label(const std::string& name, const std::string& directory) {
        // In "art/lobby", the name "art/lobby/LoadingArt" becomes "LoadingArt". The added slash
        // keeps "art/lobby2/LoadingArt" from matching.
        return name.starts_with(directory + "/") ? name.substr(directory.size() + 1) : name;
    }

    // How much a picture shrinks to fit the box, keeping its proportions.
    static float Shrink(Vector2 size, Vector2 box = {MaxPicture, MaxPicture}) {
        // The 1 keeps small art from being enlarged. A 400 by 100 picture in the 200 box gives
        // min(1, 0.5, 2) = 0.5 and is shown 200 by 50.
        return std::min({1.0f, box.x / size.x, box.y / size.y});
    }

    static std::string Scaled(const std::string& label, float shrink) {
        if (shrink >= 1) return label;
        return label + "  " + std::to_string(static_cast<int>(std::lround(shrink * 100))) + "%";
    }

    // How far from the assembly's middle the clip takes a part of that size, in canvas units.
    static Vector2 Extent(const engine::AnimationClip& clip, const std::string& path,
                          Vector2 size) {
        using Property = engine::AnimationClip::Property;
        // Reach starts at 0 and growth at 1, so a part without tracks counts at its own size, and
        // one that shrinks is still given its full size.
        Vector2 reach, grow{1, 1};
        for (const auto& track : clip.tracks) {
            if (track.path != path) continue;
            for (const auto& key : track.keys) {
                const float value = std::abs(key.value);
                if (track.property == Property::PositionX) reach.x = std::max(reach.x, value);
                if (track.property == Property::PositionY) reach.y = std::max(reach.y, value);
                if (track.property == Property::ScaleX) grow.x = std::max(grow.x, value);
                if (track.property == Property::ScaleY) grow.y = std::max(grow.y, value);
            }
        }
        const float unit = engine::AssetStore::PixelsPerUnit;
        // A part 80 wide that grows to 1.5 and moves r world units sideways needs r * unit + 60.
        // The two peaks are added even when they fall at different times.
        return {reach.x * unit + size.x * grow.x / 2, reach.y * unit + size.y * grow.y / 2};
    }

    // Pixels over the store's scale give canvas units, so art stored at a higher scale takes no
    // more room on the page.
    Vector2 SizeOf(const engine::Sprite& sprite) const {
        return Vector2(static_cast<float>(sprite.size.x), static_cast<float>(sprite.size.y)) /
               _scale;
    }

    // A cell for a picture of that size with its label under it, on this row when it fits;
    // the picture's rectangle.
    engine::RectTransform& AddCell(Vector2 picture, const std::string& label) {
        // A narrow picture still gets 150 units for its label and is centred in them: one 60 wide
        // starts 45 units in.
        const Vector2 cell{std::max(picture.x, MinCellWidth), picture.y + LabelHeight};
        // With cells 200 wide, _x goes 0, 216, 432 and then 648, where another 200 would pass 672
        // and opens a new row. A cell at the start of a row stays there however wide it is.
        if (_x > 0 && _x + cell.x > Width) EndRow();
        auto& rect = Place(_content, label, {Margin + _x, _y}, cell);
        auto& pictureRect =
            Place(rect.GetNode(), "Picture", {(cell.x - picture.x) / 2, 0}, picture);
        AddText(Place(rect.GetNode(), "Label", {0, picture.y}, {cell.x, LabelHeight}), label,
                LabelSize, Caption, engine::TextAnchor::UpperCenter);
        _x += cell.x + Gap;
        _rowHeight = std::max(_rowHeight, cell.y);
        return pictureRect;
    }

    void AddPicture(const engine::AssetStore::SpritePointer& sprite, const std::string& label) {
        const float shrink = Shrink(SizeOf(*sprite));
        engine::RectTransform& picture = AddCell(SizeOf(*sprite) * shrink, Scaled(label, shrink));
        AddImage(picture, CellShade);
        AddImage(picture, {1, 1, 1, 1}, sprite);
    }

    void AddFrames(const engine::AssetStore::Frames& frames, const std::string& label) {
        // The strip is as wide as the row, so it must not share one with the cells before it.
        EndRow();
        // Ten frames and nine gaps: (672 - 36) / 10 = 63.6 units at most on a side. The first
        // frame sets the size for the whole strip.
        const float most = (Width - (FramesPerRow - 1) * FrameGap) / FramesPerRow;
        const Vector2 size =
            SizeOf(*frames.front()) * Shrink(SizeOf(*frames.front()), {most, most});
        // The last column has no gap after it, hence the extra gap in the dividend. Frames 40 wide
        // give 676 / 44 = 15 columns, and 37 of them take (37 + 14) / 15 = 3 rows.
        const int columns = std::max(1, static_cast<int>((Width + FrameGap) / (size.x + FrameGap)));
        const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
        const Vector2 strip{Width, rows * size.y + (rows - 1) * FrameGap};
        engine::RectTransform& picture = AddCell(strip, label);
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto column = static_cast<float>(static_cast<int>(i) % columns);
            const auto row = static_cast<float>(static_cast<int>(i) / columns);
            auto& frame = Place(picture.GetNode(), "Frame " + std::to_string(i),
                                {column * (size.x + FrameGap), row * (size.y + FrameGap)}, size);
            AddImage(frame, CellShade);
            AddImage(frame, {1, 1, 1, 1}, frames[i]);
        }
        EndRow();
    }

    void AddFailure(Vector2 size, const std::string& label, const std::string& error) {
        engine::RectTransform& picture = AddCell(size * Shrink(size), label);
        AddImage(picture, FailedShade);
        AddText(picture, error, LabelSize, Caption, engine::TextAnchor::MiddleCenter);
    }

    void EndRow() {
        // Does nothing when no cell was placed, so ending a row twice leaves no empty gap.
        if (_x > 0) _y += _rowHeight + Gap;
        _x = 0;
        _rowHeight = 0;
    }

    engine::Node& _content;
    float _scale;
    // Where the next cell starts, counted from the left margin; above 0 once the row has a cell.
    float _x = 0;
    float _y = Margin;
    float _rowHeight = 0;
};

GalleryScroll* LoadedGallery() {
    return engine::SceneManager::FindObjectOfType<GalleryScroll>();
}

}  // namespace

void GalleryScene::Register() {
    engine::SceneManager::Register(Name, &GalleryScene::Build);
}

void GalleryScene::Build(engine::Scene& scene) {
    engine::Node& canvasNode =
        SceneCanvas::Add(scene, Backdrop, {PageWidth, engine::AssetStore::ReferenceScreenHeight})
            .GetNode();

    auto& view = canvasNode.AddChild("View").AddComponent<engine::RectTransform>();
    view.SetAnchors({0, 0}, {1, 1});
    view.SetSizeDelta({0, 0});
    // The backdrop catches the pointer for dragging.
    view.GetNode().AddComponent<engine::Image>().SetColor(Backdrop);
    auto& scroll = view.GetNode().AddComponent<GalleryScroll>();

    auto& content = view.GetNode().AddChild("Content").AddComponent<engine::RectTransform>();
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});

    engine::AssetStore& store = engine::AssetStore::Current();
    const ArtCatalogue catalogue(store);
    const std::vector<LoadedArt> art = catalogue.LoadAll();
    const std::vector<PartsAnimation> animations = catalogue.LoadAnimations(art);
    PageBuilder page(content.GetNode(), store.Scale());
    for (const std::string& problem : catalogue.Problems())
        page.AddHeading(problem, FailedShade);
    // The loaded pieces come as two flat lists, walked in step with the sections. This relies on
    // both lists following the sections' order, with one item per entry and one per clip.
    auto nextArt = art.begin();
    auto nextAnimation = animations.begin();
    for (const ArtCatalogue::Section& section : catalogue.Sections()) {
        page.AddHeading(section.directory, Heading);
        for (size_t i = 0; i < section.entries.size(); ++i)
            page.AddArt(*nextArt++, section.directory);
        for (size_t i = 0; i < section.clips.size(); ++i)
            page.AddAnimation(*nextAnimation++, section.directory);
    }
    // SetContent scrolls at once and switches off children outside the view, so the children must
    // be in place and the height final by then.
    const float height = page.Height();
    content.SetSizeDelta({PageWidth, height});
    scroll.SetContent(content, height);
}

void GalleryScene::ScrollTo(float offset) {
    if (GalleryScroll* scroll = LoadedGallery()) scroll->ScrollTo(offset);
}

std::vector<float> GalleryScene::PageOffsets() {
    std::vector<float> offsets;
    const GalleryScroll* scroll = LoadedGallery();
    if (!scroll) return offsets;
    const float step = scroll->ViewHeight();
    // A view of 1000 and a range of 2500 give 0, 1000, 2000 and 2500. A zero step skips the loop,
    // which would otherwise not end, and leaves just the range.
    for (float offset = 0; offset < scroll->Range() && step > 0; offset += step)
        offsets.push_back(offset);
    offsets.push_back(scroll->Range());
    return offsets;
}
