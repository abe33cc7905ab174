#pragma once
// A language's flag by the language's id: a loader whose address is the flag pattern filled with the id.
// Kept with the module; no screen makes one.
#include <memory>
#include <string>

#include "platform/toolkit/GLoader.h"
#include "ui/framework/BaseViewCom.h"

namespace seekpix {

class LanguageIconItem : public BaseViewCom {
public:
    static constexpr const char* IconLoaderName = "icon";
    // LanguageItemData::IconUrlPrefix followed by "flag_" and the id.
    static std::string IconUrlOf(int id);

    void SetId(int id);
    int Id() const { return id_; }

protected:
    void Bind() override;
    void OnRefresh() override;
    void Unbind() override;

private:
    std::shared_ptr<plat::toolkit::GLoader> loader_;
    int id_ = 0;
};

}  // namespace seekpix
