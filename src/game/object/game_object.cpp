// The grid reads and the grid physics every level object shares.
#include "game/object/game_object.h"

#include "engine/core/timer.h"
#include "game/holes/hole.h"
#include "platform/os/random.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Answers what lies in a grid cell and moves actors through the grid of 40-pixel cells. Each
// movement call looks for the nearest obstacle, advances by speed times StepTime, and on reaching
// the obstacle snaps to it and returns true. Vertical searches also leave their result in ceilingY
// or floorY. The monster variant of the floor search can change the level, because it may make a
// hole cave in.
bool IsHoleCode(int code) { return code == tile::HoleOpen || code == tile::HoleClosing; }

}  // namespace

int RandomStartFrame(const AnimDesc& anim) {
    return anim.NumFrames > 0 ? platform::Rand() % anim.NumFrames : 0;
}

int GameObject::GetTile(int column, int row) const { return ReadTile(LevelGrid, column, row); }
int GameObject::GetStaticTile(int column, int row) const { return ReadTile(StaticTileGrid, column, row); }
int GameObject::GetHoleDepth(int column, int row) const { return ReadCell(HoleDepthGrid, column, row); }
int GameObject::GetCellState(int column, int row) const { return ReadCell(CollideList, column, row); }
int GameObject::GetCellState2(int column, int row) const { return ReadCell(StoneCollideList, column, row); }

bool GameObject::IsSolidTile(int code, int mode) const {
    const bool block = code >= tile::Brick && code <= tile::Ice;
    if (mode == 0) return block;
    if (mode == 1) return block || code == tile::Ladder;
    return false;
}

int GameObject::RandomStep(int min, int max, int step) const {
    // A step of 0 or a range that holds no value picks min rather than dividing by zero.
    if (step <= 0) return min;
    // With min 2, max 10 and step 4 there are three choices: 2, 6 and 10. Max itself comes up only
    // when the step divides the range.
    const int choices = (max - min) / step + 1;
    if (choices <= 0) return min;
    return min + step * (platform::Rand() % choices);
}

void GameObject::PlaceBoxOnFeet(double x, double groundY) {
    // Integer halving makes an odd width one pixel narrower: 25 gives 12 on either side.
    const int half = boxWidth / 2;
    boxLeft = static_cast<int>(x - half);
    boxTop = static_cast<int>(groundY - boxHeight);
    boxRight = static_cast<int>(x + half);
    boxBottom = static_cast<int>(groundY);
}

int GameObject::DistanceToColumnCentre(int c, double x, int mode) const {
    // Positive when the centre lies to the right: column 5 has its centre at 220, so x = 200.5
    // gives 19.
    const int v = static_cast<int>(c * 40 + 20 - x);
    if (mode == 0) return std::abs(v);
    if (mode == 1) return v;
    return 0;
}

bool GameObject::MoveUp(double& y0, double speed, double limit) {
    int ceiling = 0;
    if (y0 > 0.0 && y0 < limit) {
        int n = static_cast<int>(y0);
        int candidate = static_cast<int>(limit);
        for (;;) {
            // Climbs row by row in the member column, which must be up to date. From y0 = 130 a
            // solid row 3 gives 160, which is below the start and is passed over; a solid row 2
            // gives 120 and is the ceiling.
            const int r = (n - 1) / 40;
            if (IsSolidTile(GetTile(column, r), 0)) candidate = 40 * r + 40;
            if (candidate <= y0) {
                ceiling = candidate;
                break;
            }
            if (n <= 0) {
                ceiling = 0;
                break;
            }
            n -= 40;
        }
    }
    ceilingY = ceiling;
    const double d = speed * StepTime;
    // A step that would reach or cross the ceiling ends exactly on it.
    if (ceiling <= y0 && y0 + d <= ceiling && speed < 0.0) {
        y0 = ceiling;
        return true;
    }
    if (d < 0.0) y0 += d;
    return false;
}

bool GameObject::MoveRight(double& x, double& groundY, double speed, double limit) {
    if (speed <= 0.0) return false;
    const int tx = static_cast<int>(x);
    const int col = tx / 40;
    const int r = BodyRowOf(groundY);
    // With a wall in the next cell the actor may go no further than the centre of its own cell.
    if (IsSolidTile(GetTile(col + 1, r), 0) && tx >= col * 40 + 20) return true;
    bool hasStop = false;
    double stop = 0.0;
    for (int n = tx;; n += 40) {
        const int c = n / 40;
        const double s = (c - 1) * 40 + 20;
        // The stop is the centre of the open cell before a wall. From x = 210 with a wall in
        // column 7, it is 6 * 40 + 20 = 260. Cells outside the grid read as brick, so the level's
        // edge can serve as the wall.
        if (IsSolidTile(GetTile(c, r), 0) && InGrid(c - 1, r) && !IsSolidTile(GetTile(c - 1, r), 0) && s >= x) {
            hasStop = true;
            stop = s;
            break;
        }
        if (n >= limit) break;
    }
    const double step = speed * StepTime;
    if (hasStop && x + step >= stop) {
        x = stop;
        return true;
    }
    x += step;
    // While walking freely, the feet are also drawn toward the nearest row boundary.
    AlignY(groundY, 3.0);
    return false;
}

bool GameObject::MoveLeft(double& x, double& groundY, double speed, double limit) {
    if (speed >= 0.0) return false;
    const int tx = static_cast<int>(x);
    const int col = tx / 40;
    const int r = BodyRowOf(groundY);
    if (IsSolidTile(GetTile(col - 1, r), 0) && tx <= col * 40 + 20) return true;
    bool hasStop = false;
    double stop = 0.0;
    for (int n = tx;; n -= 40) {
        const int c = n / 40;
        const double s = (c + 1) * 40 + 20;
        // The mirror of MoveRight: the open cell now lies to the right of the wall, and its centre
        // must not be beyond x.
        if (IsSolidTile(GetTile(c, r), 0) && InGrid(c + 1, r) && !IsSolidTile(GetTile(c + 1, r), 0) && s <= x) {
            hasStop = true;
            stop = s;
            break;
        }
        if (n <= limit) break;
    }
    const double step = speed * StepTime;
    if (hasStop && x + step <= stop) {
        x = stop;
        return true;
    }
    x += step;
    AlignY(groundY, 3.0);
    return false;
}

int GameObject::FindFloor(double x, double y0, double limit, bool monster, bool trapped) {
    if (!(y0 > 0.0 && y0 < limit)) return static_cast<int>(limit);
    const int c = ColumnOf(x);
    int n = static_cast<int>(y0);
    int candidate = 0;
    for (;;) {
        // The search starts in the row just above the feet. From y0 = 130 it tries row 3, whose
        // top at 120 is too high, then row 4, whose top at 160 can be the floor.
        const int r = (n - 1) / 40;
        const int code = GetTile(c, r);
        const bool monsterHere = GetCellState(c, r) == kMonsterMark;
        bool floor = code == tile::Ladder || IsSolidTile(code, 0);
        if (InGrid(c, r - 1)) {
            const int above = LevelGrid[GridIndex(c, r - 1)];
            // A bar or an exit in the cell above stops the fall at that cell's lower edge;
            // monsters pass the exit.
            if (above == tile::Bar || (above == tile::Exit && !monster)) floor = true;
        }
        if (IsHoleCode(code) && monsterHere) floor = true;
        if (code == tile::HoleClosing)
            for (const Hole& hole : HoleList)
                if (hole.column == c && hole.row == r && hole.depth < 20.0) floor = true;
        // A cell marked with a monster can be stood on, so a hole with a monster in it is bridged.
        if (monsterHere) floor = true;
        // A trapped monster rests on the lower edge of its hole, whatever the cell beneath
        // contains.
        if (monster && trapped && IsHoleCode(GetTile(c, r - 1))) floor = true;
        if (floor) candidate = 40 * r;
        if (monster && IsHoleCode(code)) {
            // A hole still being dug under a climbing monster caves in and carries it.
            if (GetCellState(c, r - 1) == kMonsterMark) {
                for (Hole& hole : HoleList) {
                    if (hole.column == c && hole.row == r && hole.depth < 39.0) {
                        hole.openTimer = 0.0;
                        hole.delay = 0.0;
                        WriteTile(LevelGrid, c, r, tile::HoleClosing);
                        candidate = 40 * r;
                    }
                }
            }
        }
        // Floors above the feet are skipped. If none turns up before the limit, the limit serves
        // as the floor.
        if (candidate >= y0) return candidate;
        if (n >= limit) return static_cast<int>(limit);
        n += 40;
    }
}

namespace {

// One step of a fall toward `floor`: true when it lands there.
bool FallToward(int floor, double& y0, double speed) {
    const double d = speed * StepTime;
    // With y0 = 155, a floor at 160 and a step of 8, the fall would end at 163 and is set to 160,
    // so a fast fall does not pass through.
    if (floor >= y0 && y0 + d >= floor && speed > 0.0) {
        y0 = floor;
        return true;
    }
    if (d > 0.0) y0 += d;
    return false;
}

}  // namespace

bool GameObject::Fall(double x, double& y0, double speed, double limit) {
    floorY = FindFloor(x, y0, limit, false, false);
    return FallToward(floorY, y0, speed);
}

bool GameObject::FallMonster(double x, double& y0, double speed, double limit, bool isTrapped) {
    floorY = FindFloor(x, y0, limit, true, isTrapped);
    return FallToward(floorY, y0, speed);
}

void GameObject::AlignX(double& x, double speed) {
    const double centre = ColumnOf(x) * 40 + 20;
    // The limit to the centre keeps x from swinging past it and being pulled back by the next
    // line.
    if (x < centre) x = std::min(x + speed * StepTime, centre);
    if (x > centre) x = std::max(x - speed * StepTime, centre);
}

void GameObject::AlignY(double& y0, double speed) {
    const double top = static_cast<int>(y0 * 0.025) * 40;
    const double middle = top + 20;
    // Moves to the nearer row boundary: 130 goes toward 120 and 150 toward 160, while exactly 140
    // stays put.
    if (y0 < middle) y0 = std::max(y0 - speed * StepTime, top);
    else if (y0 > middle) y0 = std::min(y0 + speed * StepTime, top + 40);
}
