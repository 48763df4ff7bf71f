// The shared loading rules of the descriptor loaders.
#include "game/resources/descriptor_loader.h"

#include "engine/core/log.h"
#include "platform/os/ini.h"
#include "platform/os/numbers.h"

DescriptorLoader::DescriptorLoader(ResourceBase& loader, TextureGroup& group, const char* what)
    : loader_(loader), group_(group), what_(what) {}

void DescriptorLoader::Use(const std::string& file, const std::string& section) {
    file_ = file;
    section_ = section;
}

void DescriptorLoader::Strip(FrameStrip& strip, const std::string& path) {
    if (failed_) return;
    // Loaded aside first: a failure leaves the record as it was, a success replaces its pages
    // instead of piling new ones behind the old.
    FrameStrip fresh;
    if (platform::Failed(loader_.LoadFrameStrip(&fresh, path.c_str()))) {
        failed_ = true;
        return;
    }
    ReleaseStrip(&strip);
    strip = std::move(fresh);
    group_.Add(&strip);
}

void DescriptorLoader::Texture(TextureRecord& record, const std::string& path, const platform::gfx::Rect* source) {
    if (failed_) return;
    TextureRecord fresh;
    if (platform::Failed(loader_.LoadTexture(&fresh, path.c_str(), source))) {
        failed_ = true;
        return;
    }
    ReleaseRecord(&record);
    record = fresh;
    group_.Add(&record);
}

void DescriptorLoader::Anim(AnimDesc& anim, const std::string& prefix) {
    if (failed_) return;
    // The family reader leaves -1 in the key it stopped at; the record keeps its old values.
    AnimDesc fresh;
    if (platform::Failed(loader_.LoadAnimDesc(&fresh, section_.c_str(), prefix.c_str(), file_.c_str()))) {
        failed_ = true;
        return;
    }
    anim = fresh;
}

void DescriptorLoader::StripAndAnim(StripAnim& pair, const std::string& path, const std::string& prefix) {
    Strip(pair.strip, path);
    Anim(pair.anim, prefix);
}

void DescriptorLoader::Int(int32_t& value, const std::string& key) {
    if (failed_) return;
    value = platform::GetProfileInt(section_, key, 3, file_);
}

void DescriptorLoader::Real(double& value, const std::string& key) {
    if (failed_) return;
    char text[256];
    platform::GetProfileString(section_, key, "0.1", text, sizeof text, file_);
    value = platform::ParseReal(text);
}

int DescriptorLoader::Result() const {
    if (!failed_) return platform::kOk;
    Log::Write(AppLog, "%s: loading stopped at the first missing file or key\n", what_.c_str());
    return platform::kFail;
}
