// Writes every picture of play and of the level preview from the art catalogue.
#include "gen.h"

#include "art/catalog.h"

namespace {

void WritePlayArt(const gen::Output& out) {
    for (const art::Picture& p : art::AllPictures().pictures()) out.Write(p.path, art::Encode(p, art::Render(p)));
}

gen::Step step("40-play-art", &WritePlayArt);

}  // namespace
