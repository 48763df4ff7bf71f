// The exit's construction; its update and drawing come later.
#include "game/objects/exit.h"

#include "game/resources/descriptors.h"

Exit::Exit(double x, double y0, int code) {
    posx = x;
    y = y0;
    kindCode = code;
    column = ColumnOf(x);
    row = static_cast<int>(y0 * 0.025);
    appearAnim = ExitConfig.Appear.anim;
    standAnim = ExitConfig.Stand.anim;
    standAnim.Frame = RandomStartFrame(standAnim);
    closedAnim = ExitConfig.Closed.anim;
    closedAnim.Frame = RandomStartFrame(closedAnim);
    openAnim = ExitConfig.Open.anim;
    glowAnim = ExitConfig.Glow.anim;
}

void Exit::Update() {}
void Exit::Draw() {}
