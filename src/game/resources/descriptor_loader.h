// The loading rules every descriptor loader follows: strips and textures registered in their group
// as soon as they load, six-key animation families, integer and real values with their defaults,
// and the first failure ending the loader.
#pragma once

#include "engine/resources/resource_base.h"
#include "game/resources/descriptors.h"
#include "game/resources/texture_group.h"

#include <string>

// One loader's run over one descriptor file and section. After the first failing strip, texture
// or animation every later call does nothing, so a loader reads as a plain list of steps and
// ends with Result().
class DescriptorLoader {
public:
    DescriptorLoader(ResourceBase& loader, TextureGroup& group, const char* what);

    // The INI file and section later reads use.
    void Use(const std::string& file, const std::string& section);

    // A frame strip: on success its old pages (if any) are released, the new ones take their place
    // and the strip joins the group; on failure the strip keeps what it had.
    void Strip(FrameStrip& strip, const std::string& path);
    // A whole texture, or the part of it inside `source`; the same rules as a strip.
    void Texture(TextureRecord& record, const std::string& path, const platform::gfx::Rect* source = nullptr);
    // The six keys of an animation family; on failure the record keeps what it had.
    void Anim(AnimDesc& anim, const std::string& prefix);
    void StripAndAnim(StripAnim& pair, const std::string& path, const std::string& prefix);
    // An integer with the default 3 and a real with the default "0.1"; they never fail.
    void Int(int32_t& value, const std::string& key);
    void Real(double& value, const std::string& key);

    bool Failed() const { return failed_; }
    // 0, or E_FAIL after a failure.
    int Result() const;

private:
    ResourceBase& loader_;
    TextureGroup& group_;
    std::string what_;
    std::string file_;
    std::string section_;
    bool failed_ = false;
};

// The seven speeds every actor's descriptor holds, under their own keys.
template <typename Descriptor>
void LoadActorSpeeds(DescriptorLoader& load, Descriptor& d) {
    load.Real(d.vx_run_ground, "vx_run_ground");
    load.Real(d.vx_run_ice, "vx_run_ice");
    load.Real(d.vy_climbup, "vy_climbup");
    load.Real(d.vy_climbdown, "vy_climbdown");
    load.Real(d.vy_maxfall, "vy_maxfall");
    load.Real(d.vy_fall, "vy_fall");
    load.Real(d.vy_startfall, "vy_startfall");
}
