// The base of every level object and of the three scene objects of play: the common position,
// cell, speed and state fields, the grid reads and the grid physics every actor shares.
#pragma once

#include "engine/drawable/sprite.h"
#include "engine/input/input.h"
#include "engine/resources/records.h"
#include "game/world/tile_grids.h"

#include <cstdint>

class GameObject {
public:
    // Every field starts at zero; each class sets what it uses.
    GameObject() = default;
    // Lists delete their objects through this base.
    virtual ~GameObject() = default;

    // 0 on success.
    virtual int Init() { return 0; }
    // One update step of StepTime time units.
    virtual void Update() {}
    // Renders while FreezeAnimations is set; otherwise only advances the animations.
    virtual void Draw() {}

    // Grid reads: tile grids give 1 (brick) outside, integer grids 0.
    int GetTile(int column, int row) const;
    int GetStaticTile(int column, int row) const;
    int GetHoleDepth(int column, int row) const;
    int GetCellState(int column, int row) const;   // CollideList
    int GetCellState2(int column, int row) const;  // StoneCollideList
    // Mode 0: codes 1 to 4; mode 1: also the ladder (6); any other mode: false.
    bool IsSolidTile(int code, int mode) const;
    // min + step * (rand() mod ((max - min) / step + 1)); min when that range is empty.
    int RandomStep(int min, int max, int step) const;
    // v = trunc(column * 40 + 20 - x); mode 0 |v|, mode 1 v, otherwise 0.
    int DistanceToColumnCentre(int column, double x, int mode) const;
    // The collision box of boxWidth by boxHeight standing on (x, ground y), centred on x.
    void PlaceBoxOnFeet(double x, double groundY);
    // The running, climbing and falling speeds an actor's descriptor gives it.
    template <typename Descriptor>
    void TakeActorSpeeds(const Descriptor& d) {
        vx_run_ground = d.vx_run_ground;
        vx_run_ice = d.vx_run_ice;
        vy_climbup = d.vy_climbup;
        vy_climbdown = d.vy_climbdown;
        vy_maxfall = d.vy_maxfall;
        vy_fall = d.vy_fall;
        vy_startfall = d.vy_startfall;
    }

    // Grid physics; each moves by the speed times StepTime.
    bool MoveUp(double& y, double vy, double limit);
    bool MoveRight(double& x, double& groundY, double vx, double limit);
    bool MoveLeft(double& x, double& groundY, double vx, double limit);
    bool Fall(double x, double& y, double vy, double limit);
    bool FallMonster(double x, double& y, double vy, double limit, bool trapped);
    void AlignX(double& x, double speed);
    void AlignY(double& y, double speed);

    // The cell of a position: column trunc(x * 0.025), body row trunc((ground y - 20) * 0.025),
    // feet row trunc((ground y - 1) * 0.025); truncation is toward zero.
    static int ColumnOf(double x) { return static_cast<int>(x * 0.025); }
    static int BodyRowOf(double groundY) { return static_cast<int>((groundY - 20.0) * 0.025); }
    static int FeetRowOf(double groundY) { return static_cast<int>((groundY - 1.0) * 0.025); }

    Sprite sprite;
    Input input;  // stateless: the typed-code buffer and the devices' state
    int DebugOverlay = 0;
    double vx_run_ground = 0.0;
    double vx_run_ice = 0.0;
    double vy_climbup = 0.0;
    double vy_climbdown = 0.0;
    double vy_maxfall = 0.0;
    double vy_fall = 0.0;
    double vy_startfall = 0.0;
    double fade = 0.0;  // alpha 0 to 255, or a drawing scale; 0 for a dead actor that has faded out
    int32_t kindCode = 0;  // the tile code or kind the object was made from
    uint8_t InTeleport = 0;
    uint8_t TeleportArrivalPending = 0;
    uint8_t TeleportEntryShown = 0;
    AnimDesc teleportAnim;  // the actor's own copy of its "Teleport" animation
    uint8_t dustRequest = 0;  // set on landing; the scene spawns dust and clears it
    double starTimer = 0.0;   // time to the next sparkle of a monster carrying a gem
    uint8_t allowLeft = 0;    // a climbing monster may start a move that way
    uint8_t allowRight = 0;
    uint8_t allowUp = 0;
    uint8_t allowDown = 0;
    int32_t ID = 0;
    int32_t actorType = 0;  // 1 climbing monster, 2 and 3 stone monsters, 0 otherwise
    int32_t group = 0;      // respawn group 0 to 9
    uint8_t carrying = 0;
    int32_t carriedGem = 0;  // 0 while not yet known
    uint8_t caught = 0;      // held by a trap
    uint8_t trapped = 0;     // sits in a dug hole
    uint8_t climbingOut = 0;
    double holeTimer = 0.0;
    double climbOutX = 0.0;
    double climbOutY = 0.0;
    int32_t height = 0;  // ground y - y
    double posx = 0.0;   // horizontal centre
    double y = 0.0;      // top of the sprite
    double prevX = 0.0;
    double prevY = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    int32_t column = 0;
    int32_t row = 0;
    int32_t lastColumn = 0;
    int32_t lastRow = 0;
    double posy_ground = 0.0;  // y of the feet
    int32_t floorY = 0;        // result of the last floor search
    int32_t ceilingY = 0;      // result of the last ceiling search
    int32_t finished = 0;      // done: its list removes it (the hero: dead)
    int32_t appearing = 0;
    int32_t OnGround = 0;
    int32_t hitCeiling = 0;
    int32_t OnLadder = 0;
    int32_t OnHBar = 0;
    int32_t hold = 0;
    int32_t direction = 0;  // 0 left, 1 right, 2 up, 3 down, -1 none
    int32_t movingRight = 0;
    int32_t movingLeft = 0;
    int32_t facingLeft = 0;
    int32_t movingUp = 0;
    int32_t movingDown = 0;
    int32_t boxWidth = 0;
    int32_t boxHeight = 0;
    int32_t boxLeft = 0;
    int32_t boxTop = 0;
    int32_t boxRight = 0;
    int32_t boxBottom = 0;

private:
    // The floor search of Fall and FallMonster.
    int FindFloor(double x, double y, double limit, bool monster, bool trapped);
};

// A random start frame for an animation copy: rand() mod NumFrames, 0 when NumFrames is 0.
int RandomStartFrame(const AnimDesc& anim);
