// The climbing monster's route planning over the static tiles.
#include "game/actors/route_planning.h"

#include "game/world/tile_grids.h"

#include <cstdlib>

namespace {

// Plans a monster's next direction from the static tiles alone. Plan compares rows and tries
// upward and downward plans in order of preference; each one scans the monster's row to both
// sides, collects the rows reachable from each column, and picks one point. The point lists, the
// chosen cell and scanStop are shared state that each attempt resets, so they describe the last
// attempt only. Tile reads outside the grid count as solid, which ends the scans and drops.
bool IsSolidCode(int tile) { return tile >= 1 && tile <= 4; }

bool IsSolidOrLadder(int tile) { return IsSolidCode(tile) || tile == 6; }

bool IsLadderOrBar(int tile) { return tile == 6 || tile == 8; }

}  // namespace

int StaticTileAt(int column, int row) {
    // Callers rely on this to probe neighbouring columns and rows without checking bounds
    // themselves.
    if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return 1;
    return StaticTileGrid[GridIndex(column, row)];
}

bool RouteFloorMissing(int column, int row) {
    const int below = StaticTileAt(column, row + 1);
    const int here = StaticTileAt(column, row);
    return !IsSolidOrLadder(below) && !IsLadderOrBar(here);
}

// Code 5 stops a walk here but is missing from IsSolidCode, so it neither carries the monster nor
// ends a drop.
bool RouteWall(int tile) { return tile >= 1 && tile <= 5; }

// Mode 1 looks for an exit that suits the target's row; mode 2 is the looser fallback. When every
// attempt finds no points, the direction stays -1 and the monster stands.
int RoutePlanner::Plan(const RouteQuery& q) {
    int direction = -1;
    if (q.targetRow < q.row) {
        if (!PlanUp(q, 1, &direction)) PlanDown(q, 2, &direction);
    } else if (q.row < q.targetRow) {
        if (!PlanDown(q, 1, &direction) && !PlanUp(q, 2, &direction)) PlanDown(q, 2, &direction);
    } else if (HeroBehindInRow(q, q.column)) {
        direction = -1;
        if (q.x < q.targetX) direction = 1;
        // With equal x neither test holds and the monster stands still.
        if (q.x > q.targetX) direction = 0;
    } else if (!PlanDown(q, 1, &direction) && !PlanUp(q, 1, &direction)) {
        PlanDown(q, 2, &direction);
    }
    return direction;
}

// Scans left from the neighbouring column, then right starting with the monster's own. This order
// matters, because ChooseRoutePoint lets the later point win a tie.
bool RoutePlanner::PlanUp(const RouteQuery& q, int mode, int* direction) {
    upRoutePoints.clear();
    downRoutePoints.clear();
    chosenColumn = q.column;
    chosenRow = q.row;
    for (int c = q.column - 1; c >= 0; --c) {
        if (RouteScanBlocked(q, c, kRouteUp)) break;
        CollectRoutePoints(q, c, kRouteUp, mode);
    }
    // The bound goes one column past the grid, where the tile reads as a wall and ends the scan.
    for (int c = q.column; c <= kGridColumns && !RouteScanBlocked(q, c, kRouteUp); ++c)
        CollectRoutePoints(q, c, kRouteUp, mode);
    *direction = -1;
    if (upRoutePoints.empty()) return false;
    // The choice overwrites chosenColumn and chosenRow. The direction then leads toward that
    // column, or up the ladder if the monster is already in it.
    ChooseRoutePoint(q, &chosenColumn, &chosenRow, kRouteUp, mode);
    *direction = chosenColumn < q.column ? 0 : chosenColumn > q.column ? 1 : 2;
    return true;
}

bool RoutePlanner::PlanDown(const RouteQuery& q, int mode, int* direction) {
    upRoutePoints.clear();
    downRoutePoints.clear();
    chosenColumn = q.column;
    chosenRow = q.row;
    *direction = -1;
    scanStop = -1;
    for (int c = q.column - 1; c >= 0; --c) {
        if (RouteScanBlocked(q, c, kRouteDown)) break;
        CollectRoutePoints(q, c, kRouteDown, mode);
    }
    // Reset again, or a floor edge found on the left would stop the scan to the right before it
    // began.
    scanStop = -1;
    for (int c = q.column; c <= kGridColumns && !RouteScanBlocked(q, c, kRouteDown); ++c)
        CollectRoutePoints(q, c, kRouteDown, mode);
    if (downRoutePoints.empty()) return false;
    ChooseRoutePoint(q, &chosenColumn, &chosenRow, kRouteDown, mode);
    *direction = chosenColumn < q.column ? 0 : chosenColumn > q.column ? 1 : 3;
    return true;
}

bool RoutePlanner::RouteScanBlocked(const RouteQuery& q, int c, int kind) {
    const int r = q.row;
    if (kind == kRouteUp) {
        if (RouteFloorMissing(c, r)) return true;
        // The monster's own cell is exempt from the wall test, but it still needs something to
        // stand on.
        if (c == q.column) return false;
        return RouteWall(StaticTileAt(c, r));
    }
    if (kind == kRouteDown) {
        // The stop takes effect one column late: if the floor ends at column 7 on the way right, 7
        // is still collected and 8 is refused.
        if (scanStop == 5 || IsSolidCode(StaticTileAt(c, r))) return true;
        // The column where the floor ends is where the monster can drop: scan it, then stop.
        if (RouteFloorMissing(c, r)) scanStop = 5;
        return false;
    }
    return false;
}

// Adds the rows where the monster could leave column `a`. One row may be added more than once,
// which is harmless because the choice only compares rows and distances.
void RoutePlanner::CollectRoutePoints(const RouteQuery& q, int a, int kind, int mode) {
    const int r = q.row;
    const int T = q.targetRow;
    auto add = [&](std::vector<RoutePoint>& list, int target) { list.push_back({a, r, target}); };

    if (kind == kRouteUp) {
        if (StaticTileAt(a, r) != 6) return;
        for (int d = r - 1; d >= 0; --d) {
            // The first cell above the ladder is its top exit. The tests below add side exits on
            // the way up, beside solid cells, ladders or bars.
            if (StaticTileAt(a, d) != 6) {
                add(upRoutePoints, d);
                return;
            }
            if (IsSolidCode(StaticTileAt(a - 1, d)) || IsSolidCode(StaticTileAt(a + 1, d))) add(upRoutePoints, d);
            if (StaticTileAt(a - 1, d) == 6 || StaticTileAt(a + 1, d) == 6) add(upRoutePoints, d);
            if (StaticTileAt(a - 1, d - 1) == 8 || StaticTileAt(a + 1, d - 1) == 8) add(upRoutePoints, d);
        }
        return;
    }
    if (kind != kRouteDown) return;

    if (IsSolidCode(StaticTileAt(a, r + 1))) return;
    // A ladder or bar cell on the way down is a place to stop when a floor, a ladder or a bar
    // lies beside it.
    auto exitTests = [&](int i) {
        if (!IsLadderOrBar(StaticTileAt(a, i))) return;
        if (IsSolidOrLadder(StaticTileAt(a - 1, i + 1)) || IsSolidOrLadder(StaticTileAt(a + 1, i + 1)))
            add(downRoutePoints, i);
        if (StaticTileAt(a - 1, i) == 8 || StaticTileAt(a + 1, i) == 8) add(downRoutePoints, i);
    };
    int i = r;
    // Ends at the grid's bottom at the latest, where tiles read as solid.
    for (; !IsSolidCode(StaticTileAt(a, i)); ++i) {
        if (i >= T && mode == 2) exitTests(i);
        if (i == T) exitTests(i);
        // With the target in row 8 and solid ground in row 10, the walk gives up at row 9 and adds
        // no landing. With ground in row 8 it adds row 7.
        if (mode == 1 && i > T) return;  // the drop would pass the target's row
    }
    add(downRoutePoints, i - 1);  // the row the monster lands in
}

void RoutePlanner::ChooseRoutePoint(const RouteQuery& q, int* column, int* row, int kind, int mode) {
    const std::vector<RoutePoint>& list = kind == kRouteUp ? upRoutePoints : downRoutePoints;
    const int T = q.targetRow;
    const int c0 = *column;
    int chosen = *row;

    // Every pass but the bounded one starts from the first point, so each fallback can choose.
    if (kind == kRouteUp && mode == 1) {
        // Starts from the highest exit, then takes the lowest one not below the target. Rows 2, 5
        // and 9 with target 6 give 5; rows 8 and 9 give 8.
        if (!list.empty()) chosen = list.front().targetRow;
        for (const RoutePoint& p : list)
            if (p.targetRow < chosen) chosen = p.targetRow;
        for (const RoutePoint& p : list)
            if (p.targetRow <= T && p.targetRow > chosen) chosen = p.targetRow;
    } else if (kind == kRouteUp && mode == 2) {
        if (!list.empty()) chosen = list.front().targetRow;
        for (const RoutePoint& p : list)
            if (p.targetRow > chosen) chosen = p.targetRow;
    } else if (kind == kRouteDown && mode == 1) {
        const int r = *row;
        // Takes the deepest row between the monster and the target, so a drop does not overshoot.
        for (const RoutePoint& p : list)
            if (p.targetRow >= r && p.targetRow <= T && p.targetRow >= chosen) chosen = p.targetRow;
    } else if (kind == kRouteDown && mode == 2) {
        // The fallback takes the shallowest drop, losing as little height as possible.
        if (!list.empty()) chosen = list.front().targetRow;
        for (const RoutePoint& p : list)
            if (p.targetRow < chosen) chosen = p.targetRow;
    }

    int best = 1111;
    int bestColumn = c0;
    for (const RoutePoint& p : list) {
        if (p.targetRow != chosen) continue;
        const int distance = std::abs(c0 - p.column);
        // The equality lets later points win: for a monster in column 5, points in 3 and 7 give 7,
        // since the right side was collected last.
        if (distance <= best) {
            bestColumn = p.column;
            best = distance;
        }
    }
    *column = bestColumn;
    *row = chosen;
}

// Tells whether the monster can walk straight to the target's column, on either side of it. Both
// end cells are checked for footing and walls too.
bool RoutePlanner::HeroBehindInRow(const RouteQuery& q, int c) {
    const int step = q.x <= q.targetX ? 1 : -1;
    // Outside the level every cell reads as brick, so the walk ends there at the latest.
    for (int k = c;; k += step) {
        if (RouteFloorMissing(k, q.row) || RouteWall(StaticTileAt(k, q.row))) return false;
        if (k == q.targetColumn) return true;
    }
}
