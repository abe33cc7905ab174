#pragma once
// Shows a package image named by its "ui://" address, or a texture the game hands over (a picture, a video
// frame target), fitted into the object's box by a fill mode and alignment.
#include <string>

#include "platform/engine/Color.h"
#include "platform/toolkit/GObject.h"
#include "platform/toolkit/TextureRef.h"

namespace plat::toolkit {

class GLoader : public GObject {
public:
    ObjectKind kind() const override { return ObjectKind::Loader; }

    const std::string& url() const { return url_; }
    // An address of an image item shows it; an empty address shows nothing; an address that names no
    // loaded image writes an error to the engine log and shows nothing.
    void SetURL(const std::string& url);
    const std::string& icon() const { return url_; }
    void SetIcon(const std::string& url) { SetURL(url); }

    // A texture from the game replaces any address.
    void SetTexture(TextureRef texture);
    const TextureRef& texture() const { return texture_; }

    FillType fill = FillType::None;
    AlignType align = AlignType::Left;
    VertAlignType verticalAlign = VertAlignType::Top;
    engine::Color color = engine::Color::white();

    // Where the content is drawn inside the box (local space), by the fill mode and alignment.
    engine::Rect contentRect() const;

private:
    std::string url_;
    TextureRef texture_;
};

}  // namespace plat::toolkit
