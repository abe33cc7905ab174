#include "tests/platform/backend/sdl/TestScene.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/backend/sdl/LoaderFill.h"
#include "platform/backend/sdl/TextBox.h"

namespace plat::sdl::test {

std::vector<LanguageText> LanguageTexts(const std::string& sourceDir) {
    std::vector<LanguageText> out;
    std::ifstream in(sourceDir + "/content/test/languages.txt");
    std::string line;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        out.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return out;
}

CjkFace FaceFor(const std::string& code) {
    if (code == "ja") return CjkFace::Japanese;
    if (code == "ko") return CjkFace::Korean;
    return CjkFace::Chinese;
}

void LoadSubsetFonts(FontSet& fonts, const std::string& fontDir) {
    fonts.SetLatin(FontSet::ReadFile(fontDir + "/DejaVuSans.ttf"));
    fonts.SetCjk(CjkFace::Chinese, FontSet::ReadFile(fontDir + "/NotoSansCJK-SC.otf"));
    fonts.SetCjk(CjkFace::Japanese, FontSet::ReadFile(fontDir + "/NotoSansCJK-JP.otf"));
    fonts.SetCjk(CjkFace::Korean, FontSet::ReadFile(fontDir + "/NotoSansCJK-KR.otf"));
}

TestScene::TestScene(SDL_Renderer* renderer, const std::string& sourceDir, const std::string& fontDir)
    : renderer_(renderer), painter_(renderer), textures_(renderer), text_(fonts_), cache_(renderer, text_) {
    LoadSubsetFonts(fonts_, fontDir);
    languages_ = LanguageTexts(sourceDir);
    picture_ = textures_.LoadFile(sourceDir + "/content/test/picture.png");
    arrow_ = textures_.LoadFile(sourceDir + "/content/test/arrow.png");
    panel_ = textures_.LoadFile(sourceDir + "/content/test/panel.png");
}

void TestScene::DrawClearOnly() {
    painter_.Clear(Colour{0.15f, 0.17f, 0.2f, 1});
    cache_.EndFrame();
}

void TestScene::Draw() {
    painter_.Clear(Colour{0.15f, 0.17f, 0.2f, 1});
    DrawWorld();
    DrawUi();
    cache_.EndFrame();
}

namespace {

// A sprite as the scene gives it: position, counter-clockwise turn and scale in a y-up space, pivot at the
// centre unless said otherwise, 100 texture pixels per unit.
struct Placed {
    const TextureStore::Texture* texture;
    float x, y, z, degrees, scaleX, scaleY;
    Colour colour;
    std::uint64_t order;
    PointF pivot{0.5f, 0.5f};
};

Affine Trs(float x, float y, float degrees, float sx, float sy) {
    float r = degrees * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
    return Affine{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

// Draws far to near, equal depths in walk order, through `toCanvas` (sprite space, y up, to design pixels).
void DrawPlaced(Painter& painter, std::vector<Placed> sprites, const Affine& toCanvas) {
    std::stable_sort(sprites.begin(), sprites.end(), [](const Placed& a, const Placed& b) {
        return a.z != b.z ? a.z > b.z : a.order < b.order;
    });
    for (const Placed& p : sprites) {
        float w = static_cast<float>(p.texture->width) / 100.0f, h = static_cast<float>(p.texture->height) / 100.0f;
        Affine m = toCanvas * Trs(p.x, p.y, p.degrees, p.scaleX, p.scaleY) * Affine::Scale(1, -1);
        painter.Image(p.texture->texture, nullptr, RectF{-p.pivot.x * w, -(1 - p.pivot.y) * h, w, h}, m, p.colour);
    }
}

}  // namespace

void TestScene::DrawWorld() {
    const Colour plain{};
    // Listed out of drawing order on purpose: depth first, then walk order.
    std::vector<Placed> sprites = {
        {&arrow_, -2.5f, 5.5f, 0, 30, 3, 3, plain, 3},
        {&picture_, 0, 5.5f, 5, 0, 5, 5, plain, 1},
        {&arrow_, 3.2f, 7.9f, 10, 0, 3, 3, plain, 9},                 // farther than the picture: only its tip shows
        {&arrow_, 2.5f, 5.5f, 0, -45, -2, 3, Colour{1, 1, 1, 0.5f}, 4},  // mirrored, translucent
        {&arrow_, 0.9f, 3.6f, 0, 0, 2, 2, Colour{1, 0.3f, 0.3f, 1}, 6},  // same depth, later in the walk: on top
        {&arrow_, 0, 3.6f, 0, 0, 2, 2, plain, 5, PointF{0, 0}},
    };
    // The camera at the origin showing 9.6 units above and below the centre.
    const float k = static_cast<float>(Letterbox::DesignHeight) / 2.0f / 9.6f;
    DrawPlaced(painter_, sprites, Affine{k, 0, 0, -k, Letterbox::DesignWidth / 2.0f, Letterbox::DesignHeight / 2.0f});
}

void TestScene::DrawTextsOnly() {
    painter_.Clear(Colour{0.15f, 0.17f, 0.2f, 1});
    DrawTexts();
    cache_.EndFrame();
}

void TestScene::DrawTexts() {
    // One line per language.
    float y = 720;
    for (const LanguageText& l : languages_) {
        TextStyle style;
        style.size = 34;
        style.face = FaceFor(l.code);
        DrawTextBox(painter_, cache_, l.text, style, Colour{1, 1, 1, 1}, RectF{60, y, 960, 50});
        y += 56;
    }
}

void TestScene::DrawUi() {
    const Colour white{1, 1, 1, 1};
    DrawTexts();
    // Panels and shapes.
    painter_.NineSlice(panel_.texture, SDL_Rect{0, 0, panel_.width, panel_.height}, SliceInsets{12, 12, 12, 12},
                       RectF{60, 1300, 300, 200}, white);
    painter_.FillRect(RectF{400, 1300, 140, 90}, Colour{0.9f, 0.2f, 0.2f, 1});
    painter_.OutlineRect(RectF{400, 1410, 140, 90}, 6, Colour{0.2f, 0.9f, 0.3f, 1});
    painter_.FillEllipse(RectF{580, 1300, 180, 120}, Colour{0.2f, 0.4f, 1, 0.6f});
    painter_.OutlineEllipse(RectF{600, 1380, 180, 120}, 8, Colour{1, 0.85f, 0.1f, 1});
    painter_.Image(picture_.texture, nullptr, RectF{800, 1300, 220, 200}, Colour{1, 0.5f, 0.5f, 0.8f});
    // Loaders in three fill modes, each in an outlined box.
    const FillMode modes[] = {FillMode::ScaleFree, FillMode::Scale, FillMode::ScaleNoBorder};
    for (int i = 0; i < 3; ++i) {
        RectF box{60 + 330.0f * static_cast<float>(i), 1540, 300, 150};
        DrawLoader(painter_, picture_.texture, picture_.width, picture_.height, box, modes[i], white);
        painter_.OutlineRect(box, 3, white);
    }
    // A scene object hosted in a graph: the graph's own rectangle, then the object in UI pixels, y up, at
    // the scale hosted objects get (108).
    RectF graph{60, 1720, 300, 160};
    painter_.FillRect(graph, Colour{0.3f, 0.3f, 0.35f, 1});
    DrawPlaced(painter_, {{&arrow_, 0, 0, 0, 15, 108 * 2, 108 * 2, white, 0}},
               Affine{1, 0, 0, -1, graph.x + graph.w / 2, graph.y + graph.h / 2});
    // A wrapped, centred text.
    TextStyle wrapped;
    wrapped.size = 30;
    wrapped.align = TextAlign::Center;
    wrapped.wrapWidth = 560;
    wrapped.lineSpacing = 4;
    RectF textBox{400, 1720, 620, 160};
    painter_.OutlineRect(textBox, 2, Colour{1, 1, 1, 0.5f});
    DrawTextBox(painter_, cache_, "A longer text wraps at spaces and stays centred in its box, line by line.", wrapped,
                Colour{1, 0.9f, 0.6f, 1}, textBox, VerticalAlign::Middle);
}

}  // namespace plat::sdl::test
