// The hero the player steers: his state, his movement commands, his physics on the grid, his
// controls and his drawing.
#pragma once

#include "game/object/game_object.h"
#include "platform/input/devices.h"

#include <array>
#include <cstdint>

class Hero : public GameObject {
public:
    // The hero's private animation copies, in order.
    enum Anim {
        RunLeft, RunRight, StandGroundRight, StandGroundLeft, StandLadderRight, StandLadderLeft, StandHBarRight,
        StandHBarLeft, FallRight, FallLeft, ClimbSideLeft, ClimbSideRight, ClimbUp, ClimbDown, ScrambleLeft,
        ScrambleRight, DigGround, DigLadder, DigHBar, ExitAnim, AppearAnim, TrapCatch, kAnimCount
    };
    // The six movement commands.
    enum Action { kLeft, kRight, kUp, kDown, kDigLeft, kDigRight };

    Hero() = default;
    ~Hero() override = default;

    int Init() override { return 0; }
    // One update step: teleport, controls, exit, trap, digging, physics.
    void Update() override;
    // Draws (or, with FreezeAnimations clear, advances) the animation his state calls for.
    void Draw() override;

    // Puts the hero, fresh, into the cell: standing on its bottom edge; 0.
    int Reset(int column, int row);
    // Places him and clears his motion state.
    void SetPosition(double x, double groundY);
    // Ladder and bar state, the horizontal move, gravity and the fall.
    void UpdatePhysics();
    // Starts and carries on a teleport.
    void CheckTeleport();
    // One movement command for this step; any other action does nothing.
    void Command(int action);
    // This step's commands from the controller, the keyboard and the mouse, and the item request.
    void ReadInput();
    // Five lines of state in red.
    void DrawDebugInfo();
    // What he is doing, by name: dead, appearing, teleporting, exiting, caught, digging_left,
    // digging_right, falling, running_left, running_right, climbing_up, climbing_down, hanging,
    // on_ladder or standing.
    const char* StateName() const;

    platform::JoystickState joystickState{};
    platform::KeyboardState keyState{};
    std::array<AnimDesc, kAnimCount> anims{};
    uint8_t digLeft = 0;
    uint8_t digRight = 0;
    uint8_t digHolePending = 0;  // the running dig passed its cell tests; the hero pass opens the hole
    double appearDelay = 0.0;    // nothing is drawn until it falls below 0
    double appearSparkleTimer = 0.0;
    uint8_t appearSoundPlayed = 0;
    double alpha = 0.0;
    uint8_t exiting = 0;
    uint8_t useItemRequest = 0;
    double itemCooldown = 0.0;
    double trapTimer = 0.0;  // runs down while he is caught; at 0 the level restarts

private:
    // The play mouse read of every step.
    void ReadMouse();
    void UpdateCollisionBox();
    void SetCellFromFeet();
    // Moves a copy on by the step without drawing it (the run and climb copies move only here).
    void Advance(int anim);
    // The dig toward `side` (-1 left, 1 right) opens a hole.
    bool CanDig(int side) const;
    // The mouse walk toward the cursor's cell and the right-button dig.
    void ReadMouseCommands();
    // One animation of his state, at his place on the screen.
    void DrawAnim(const FrameStrip& strip, AnimDesc& anim, bool loop, bool mirror, bool frozenTime, bool forward);
};
