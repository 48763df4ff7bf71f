// Where a climbing monster goes next: ladders up, drops down and the straight walk, planned on the
// level without dug holes.
#pragma once

#include <cstdint>
#include <vector>

// One possible exit of a column: the monster stands in start row and can reach target row there.
struct RoutePoint {
    int32_t column = 0;
    int32_t startRow = 0;
    int32_t targetRow = 0;
};

// What a plan needs to know of the monster and of what it chases.
struct RouteQuery {
    int column = 0;  // the monster's column
    int row = 0;     // its body row
    double x = 0.0;
    int targetColumn = 0;
    int targetRow = 0;
    double targetX = 0.0;
};

inline constexpr int kRouteUp = 2;
inline constexpr int kRouteDown = 3;

// The static tile of a cell; brick outside the level.
int StaticTileAt(int column, int row);
// Nothing to stand on in the cell (column, row): no floor or ladder below, no ladder or bar in it.
bool RouteFloorMissing(int column, int row);
// A cell that stops a walk along a row; the block look-alike counts.
bool RouteWall(int tile);

// The planning state a monster keeps between plans: the collected points and the last choice.
class RoutePlanner {
public:
    // The plan of a monster standing where `query` says; returns the direction to follow
    // (0 left, 1 right, 2 up, 3 down, -1 stand).
    int Plan(const RouteQuery& query);

    bool PlanUp(const RouteQuery& query, int mode, int* direction);
    bool PlanDown(const RouteQuery& query, int mode, int* direction);
    void CollectRoutePoints(const RouteQuery& query, int column, int kind, int mode);
    void ChooseRoutePoint(const RouteQuery& query, int* column, int* row, int kind, int mode);
    bool RouteScanBlocked(const RouteQuery& query, int column, int kind);
    static bool HeroBehindInRow(const RouteQuery& query, int column);

    std::vector<RoutePoint> upRoutePoints;
    std::vector<RoutePoint> downRoutePoints;
    int scanStop = -1;
    int chosenColumn = 0;
    int chosenRow = 0;
};
