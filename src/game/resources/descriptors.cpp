// Storage of the descriptor records, made once and kept until the process ends.
#include "game/resources/descriptors.h"

// Puts the descriptor records on the heap and binds a global reference to each, so no destructor
// runs for them at exit. Their addresses stay fixed, which lets texture groups list them by
// pointer.
HeroDescriptor& HeroConfig = *new HeroDescriptor;
ItemDescriptor& ItemConfig = *new ItemDescriptor;
FakeHeroDescriptor& FakeHeroConfig = *new FakeHeroDescriptor;
TrapDescriptor& TrapConfig = *new TrapDescriptor;
BombDescriptor& BombConfig = *new BombDescriptor;
EffectDescriptor& EffectConfig = *new EffectDescriptor;
ExitDescriptor& ExitConfig = *new ExitDescriptor;
PointerDescriptor& PointerConfig = *new PointerDescriptor;
TeleportDescriptor& TeleportInConfig = *new TeleportDescriptor;
TeleportDescriptor& TeleportOutConfig = *new TeleportDescriptor;
EscapeLadderDescriptor& EscapeLadderTextures = *new EscapeLadderDescriptor;
BonusDescriptor& BonusConfig = *new BonusDescriptor;
GemDescriptor& GemConfig = *new GemDescriptor;
MonsterDescriptor& MonsterConfig = *new MonsterDescriptor;
StonemanDescriptor& StonemanConfig = *new StonemanDescriptor;
BitmapFont& MessageFont = *new BitmapFont;

// Unlike the records above, these arrays are zeroed before any constructor runs, so they are valid
// empty texts from the start.
char16_t ExitHints[kExitHints][kHintUnits] = {};
char16_t KeyHint[kHintUnits] = {};
