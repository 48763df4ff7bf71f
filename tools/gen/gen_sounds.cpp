// The game's sound samples and music tracks: short synthesised sounds and three looping tunes,
// encoded as Ogg Vorbis.
#include "gen.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Samples per second, shared by the encoder and both synthesisers. Sample counts are derived from
// it, so a change keeps the lengths and pitches of the sounds.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Turns mono float samples, nominally -1 to 1, into a complete Ogg stream in memory. The serial
// number marks the stream's pages; callers pass fixed ones, so it does not vary between runs.
std::vector<uint8_t> EncodeOgg(const std::vector<float>& mono, int serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel at variable bit rate; the last argument is a quality on libvorbis's scale of
    // -0.1 to 1, so 0.1 favours small files over fidelity.
    if (vorbis_encode_init_vbr(&vi, 1, kRate, 0.1f) != 0) {
        std::fprintf(stderr, "df2gen: the Vorbis encoder does not start\n");
        std::exit(1);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "df2gen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::vector<uint8_t> out;
    auto append = [&](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    // A Vorbis decoder needs these three packets before any audio, in exactly this order:
    // identification, comments, codebooks.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing, unlike pageout, emits pages that are not yet full. It is repeated until nothing is
    // left, so that the first audio packet starts on a fresh page, as the Vorbis mapping requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) append(page);

    size_t at = 0;
    bool eos = false;
    // The loop ends on the page flagged as end of stream, not when the samples run out, because
    // the encoder still holds back some audio then. A sound of 8820 samples goes in as 4096, 4096
    // and 628, followed by a pass with n = 0.
    while (!eos) {
        constexpr size_t kChunk = 4096;
        size_t n = std::min(kChunk, mono.size() - at);
        if (n == 0) {
            // Writing zero samples tells libvorbis that the input is over; it then releases its
            // last blocks and flags the final packet, which sets eos below.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            // The buffer belongs to the encoder and is filled in place; the wrote call then
            // reports how many samples are valid.
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) buffer[0][i] = mono[at + i];
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            at += n;
        }
        // One chunk may yield no block or several, so each stage is drained before more input is
        // given. A block passes through analysis and the bitrate manager before it comes out as
        // packets.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                // Pageout hands over a page only once enough data has gathered or the stream has
                // ended, so most packets just wait in the stream state.
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    append(page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
    }
    // The block and the analysis state refer to vi, so vi is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

// A sound's recipe: a tone gliding from one pitch to another, with a share of noise, a warble and
// a number of repeated notes, under an attack-decay envelope.
struct Recipe {
    const char* file;
    // Length of the whole sound; repeated notes share it rather than adding to it.
    double seconds;
    double fromHz;
    double toHz;
    double noise;    // 0 pure tone .. 1 pure noise
    double warbleHz; // 0 for none
    // Must be at least 1, since Synthesise divides by it.
    int notes;       // the tone restarts this many times (arpeggios, clicks)
    bool square;
};

// A row's position sets its noise seed and stream serial in WriteSounds, so inserting or moving a
// row also changes the files of the rows after it.
constexpr Recipe kRecipes[] = {
    {"data\\sounds\\game\\hero_appear.ogg", 0.40, 300, 900, 0.0, 12, 1, false},
    {"data\\sounds\\game\\hero_fall.ogg", 0.45, 800, 200, 0.0, 0, 1, false},
    {"data\\sounds\\game\\hero_landing.ogg", 0.12, 120, 80, 0.6, 0, 1, false},
    {"data\\sounds\\game\\hero_death.ogg", 0.70, 600, 90, 0.1, 8, 1, true},
    {"data\\sounds\\game\\hero_death2.ogg", 0.60, 500, 60, 0.2, 0, 3, true},
    {"data\\sounds\\game\\hero_dig.ogg", 0.18, 200, 150, 0.7, 0, 1, false},
    {"data\\sounds\\game\\hero_dig2.ogg", 0.18, 260, 180, 0.7, 0, 2, false},
    {"data\\sounds\\game\\hero_dig3.ogg", 0.18, 320, 220, 0.7, 0, 3, false},
    {"data\\sounds\\game\\hero_exit.ogg", 0.60, 400, 1600, 0.0, 6, 4, false},
    {"data\\sounds\\game\\monstersmart_appear.ogg", 0.35, 150, 350, 0.2, 20, 1, true},
    {"data\\sounds\\game\\monstersmart_landing.ogg", 0.12, 90, 60, 0.5, 0, 1, false},
    {"data\\sounds\\game\\monstersmart_death.ogg", 0.50, 350, 70, 0.3, 15, 1, true},
    {"data\\sounds\\game\\getgem1.ogg", 0.20, 1200, 1500, 0.0, 0, 2, false},
    {"data\\sounds\\game\\getgem2.ogg", 0.20, 1350, 1700, 0.0, 0, 2, false},
    {"data\\sounds\\game\\getgem3.ogg", 0.20, 1500, 1900, 0.0, 0, 2, false},
    {"data\\sounds\\game\\getgem4.ogg", 0.20, 1700, 2100, 0.0, 0, 2, false},
    {"data\\sounds\\game\\getscorebonus1.ogg", 0.30, 700, 1000, 0.0, 0, 3, true},
    {"data\\sounds\\game\\getscorebonus2.ogg", 0.30, 800, 1150, 0.0, 0, 3, true},
    {"data\\sounds\\game\\getscorebonus3.ogg", 0.30, 900, 1300, 0.0, 0, 3, true},
    {"data\\sounds\\game\\getscorebonus4.ogg", 0.30, 1000, 1450, 0.0, 0, 3, true},
    {"data\\sounds\\game\\getlifebonus.ogg", 0.60, 500, 1500, 0.0, 5, 5, false},
    {"data\\sounds\\game\\exit_open.ogg", 0.70, 200, 800, 0.1, 3, 1, false},
    {"data\\sounds\\game\\teleport_in.ogg", 0.45, 300, 2000, 0.1, 30, 1, false},
    {"data\\sounds\\game\\teleport_out.ogg", 0.45, 2000, 300, 0.1, 30, 1, false},
    {"data\\sounds\\game\\get_item.ogg", 0.25, 600, 900, 0.0, 0, 2, true},
    {"data\\sounds\\game\\use_bomb.ogg", 0.20, 400, 300, 0.3, 0, 1, true},
    {"data\\sounds\\game\\bomb_stand.ogg", 0.30, 1000, 1000, 0.1, 4, 3, true},
    {"data\\sounds\\game\\bomb_explode.ogg", 0.80, 100, 40, 0.9, 0, 1, false},
    {"data\\sounds\\game\\use_trap.ogg", 0.20, 300, 500, 0.2, 0, 1, true},
    {"data\\sounds\\game\\trap_catch_hero.ogg", 0.40, 500, 150, 0.4, 10, 1, true},
    {"data\\sounds\\game\\trap_catch_monster.ogg", 0.40, 250, 120, 0.4, 10, 2, true},
    {"data\\sounds\\game\\use_fakehero.ogg", 0.30, 500, 700, 0.0, 9, 1, false},
    {"data\\sounds\\game\\fakehero_stand.ogg", 0.50, 440, 440, 0.0, 3, 1, false},
    {"data\\sounds\\game\\fakehero_disappear.ogg", 0.35, 700, 200, 0.2, 9, 1, false},
    {"data\\sounds\\game\\hints_appear.ogg", 0.30, 900, 1200, 0.0, 0, 1, false},
    {"data\\sounds\\game\\hints_explode.ogg", 0.35, 300, 100, 0.8, 0, 1, false},
    {"data\\sounds\\game\\lastgem.ogg", 0.60, 800, 1600, 0.0, 0, 4, false},
    {"data\\sounds\\game\\levelcompleted.ogg", 1.20, 400, 1200, 0.0, 0, 6, true},
    {"data\\sounds\\game\\gameover.ogg", 1.20, 500, 120, 0.0, 2, 4, true},
    {"data\\sounds\\game\\gameover2.ogg", 1.00, 400, 100, 0.1, 4, 3, false},
    {"data\\sounds\\game\\esc.ogg", 0.15, 700, 500, 0.0, 0, 1, true},
    {"data\\sounds\\game\\cheat.ogg", 0.50, 300, 1800, 0.0, 0, 6, true},
    {"data\\sounds\\menu\\activatebutton.ogg", 0.08, 1500, 1800, 0.0, 0, 1, false},
    {"data\\sounds\\menu\\clickbutton.ogg", 0.10, 900, 700, 0.2, 0, 1, true},
    {"data\\sounds\\menu\\clickarrow.ogg", 0.07, 1200, 1000, 0.1, 0, 1, true},
    {"data\\sounds\\menu\\switchscreen1.ogg", 0.30, 300, 900, 0.4, 0, 1, false},
    {"data\\sounds\\menu\\switchscreen2.ogg", 0.30, 900, 300, 0.4, 0, 1, false},
    {"data\\sounds\\menu\\switchscreen3.ogg", 0.30, 500, 500, 0.5, 6, 1, false},
    {"data\\sounds\\menu\\error.ogg", 0.35, 180, 160, 0.0, 0, 2, true},
};
static_assert(sizeof kRecipes / sizeof kRecipes[0] == 49);

// Builds the sound sample by sample; the same recipe and seed give the same noise sequence.
std::vector<float> Synthesise(const Recipe& r, uint32_t seed) {
    size_t n = static_cast<size_t>(r.seconds * kRate);
    std::vector<float> out(n);
    double phase = 0.0;
    // The sound needs at least as many samples as notes, or this becomes 0 and the divisions below
    // fail.
    size_t noteLength = n / static_cast<size_t>(r.notes);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / static_cast<double>(n);
        size_t note = std::min(i / noteLength, static_cast<size_t>(r.notes - 1));
        double inNote = static_cast<double>(i - note * noteLength) / static_cast<double>(noteLength);
        // Each repeated note steps up the glide, so arpeggios climb.
        double glide = r.notes > 1 ? static_cast<double>(note) / (r.notes - 1) : t;
        // With four notes from 400 to 1600 Hz the pitches are 400, 800, 1200 and 1600; a single
        // note slides smoothly instead.
        double hz = r.fromHz + (r.toHz - r.fromHz) * glide;
        // The warble swings the pitch by 5% either way: 1000 Hz moves between 950 and 1050.
        if (r.warbleHz > 0) hz *= 1.0 + 0.05 * std::sin(2 * kPi * r.warbleHz * i / kRate);
        // Phase is accumulated in cycles, so the wave stays continuous while the pitch changes;
        // sin(hz * time) would jump. Wrapping it to 0..1 is what the square wave's half-cycle test
        // relies on.
        phase += hz / kRate;
        phase -= std::floor(phase);
        double tone = r.square ? (phase < 0.5 ? 0.6 : -0.6) : std::sin(2 * kPi * phase);
        // A linear congruential generator that relies on unsigned wraparound. Its low bits are the
        // least random, so the top 24 are kept and scaled to -1 up to just under 1.
        seed = seed * 1664525u + 1013904223u;
        double noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
        // The attack reaches full level after 1/40 of a note, which avoids a click at its start;
        // the decay factor is down to about 0.35 halfway through.
        double env = std::min(1.0, inNote * 40.0) * std::pow(1.0 - inNote, 1.5);
        out[i] = static_cast<float>(0.7 * env * (tone * (1.0 - r.noise) + noise * r.noise));
    }
    return out;
}

// A looping tune: a bass note and an arpeggiated chord per bar over a four-chord progression.
std::vector<float> Tune(int track) {
    static constexpr double kRoots[3] = {110.0, 130.81, 98.0};
    // Chords as scale degrees counted from 0, so 0 is the tonic and 4 the fifth; kMajor turns a
    // degree into semitones.
    static constexpr int kProgressions[3][4] = {{0, 5, 3, 4}, {0, 3, 5, 4}, {0, 4, 5, 3}};
    static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    double bpm = 96.0 + 16.0 * track;
    double beat = 60.0 / bpm;
    int bars = 6;
    // Track 0 runs at 96 bpm: a beat is 0.625 s, so 24 beats make 15 s or 330750 samples.
    size_t n = static_cast<size_t>(bars * 4 * beat * kRate);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i) {
        double time = static_cast<double>(i) / kRate;
        int beatIndex = static_cast<int>(time / beat);
        int bar = beatIndex / 4;
        // Six bars over four chords: the last two bars play the first two chords again.
        int degree = kProgressions[track][bar % 4];
        // Steps past 6 move up an octave. Step 9 is degree 2 one octave up, 4 + 12 = 16 semitones,
        // or about 277 Hz over a root of 110. Steps must not be negative.
        auto note = [&](int step) {
            int octave = step / 7;
            return kRoots[track] * std::pow(2.0, (kMajor[step % 7] + 12 * octave) / 12.0);
        };
        double inBeat = time / beat - beatIndex;
        double bass = std::sin(2 * kPi * note(degree) * 0.5 * time) * 0.35;
        // Eighth-note arpeggio over the chord's root, third and fifth.
        int eighth = static_cast<int>(time / (beat / 2)) % 4;
        // Offsets in scale steps, not semitones; 7 is the root an octave higher.
        static constexpr int kArp[4] = {0, 2, 4, 7};
        // The pitch holds for a whole eighth, so the phase can come straight from the time,
        // without the running sum Synthesise needs.
        double lead = std::sin(2 * kPi * note(degree + kArp[eighth]) * 2.0 * time);
        double inEighth = time / (beat / 2) - std::floor(time / (beat / 2));
        // Restarts at 1 on each eighth and falls to about 0.02 by its end, giving a plucked sound.
        double env = std::exp(-4.0 * inEighth);
        // The peaks add up to at most 0.35 + 0.25 = 0.6, so the mix cannot clip.
        out[i] = static_cast<float>(bass * (1.0 - 0.3 * inBeat) + lead * env * 0.25);
    }
    return out;
}

// Sounds take serials 1000 to 1048 and tunes 2000 to 2002, so the two ranges do not meet. A
// sound's serial doubles as its noise seed.
void WriteSounds(const gen::Output& out) {
    uint32_t serial = 1000;
    for (const Recipe& r : kRecipes) {
        out.Write(r.file, EncodeOgg(Synthesise(r, serial), static_cast<int>(serial)));
        ++serial;
    }
    for (int track = 0; track < 3; ++track) {
        std::string file = "data\\music\\music" + std::to_string(track + 1) + ".ogg";
        out.Write(file, EncodeOgg(Tune(track), 2000 + track));
    }
}

gen::Step step("40-sounds", &WriteSounds);

}  // namespace
