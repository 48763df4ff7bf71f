// The shared loading rules of the descriptor loaders.
#include "game/resources/descriptor_loader.h"

DescriptorLoader::DescriptorLoader(ResourceBase& loader, TextureGroup& group, const char* what)
    : loader_(loader), group_(group), what_(what) {}

void DescriptorLoader::Use(const std::string& file, const std::string& section) {
    file_ = file;
    section_ = section;
}

void DescriptorLoader::Strip(FrameStrip&, const std::string&) {}
void DescriptorLoader::Texture(TextureRecord&, const std::string&, const platform::gfx::Rect*) {}
void DescriptorLoader::Anim(AnimDesc&, const std::string&) {}
void DescriptorLoader::StripAndAnim(StripAnim& pair, const std::string& path, const std::string& prefix) {
    Strip(pair.strip, path);
    Anim(pair.anim, prefix);
}
void DescriptorLoader::Int(int32_t&, const std::string&) {}
void DescriptorLoader::Real(double&, const std::string&) {}
int DescriptorLoader::Result() const { return failed_ ? platform::kFail : platform::kOk; }
