#include "idleport/map/port_map.h"

namespace idleport {
namespace {

using P = PortName;

/// A point given in pixels of the picture.
engine::Point2 Px(float x, float y) { return {x * kUnitsPerPixel, y * kUnitsPerPixel}; }

}  // namespace

const std::vector<HarbourPlace>& Harbours() {
    static const std::vector<HarbourPlace> harbours{
        {P::Port_01, Px(154, 140)},  // the walled town on the north shore
        {P::Port_02, Px(498, 108)},  // the cove under the pines, north-east
        {P::Port_03, Px(104, 326)},  // the market town on the west coast
        {P::Port_04, Px(372, 356)},  // the island town in mid-sea
        {P::Port_05, Px(392, 176)},  // the palm islet
        {P::Port_06, Px(442, 538)},  // the river mouth, south-east
        {P::Port_07, Px(190, 500)},  // the pine islet
        {P::Port_08, Px(150, 628)},  // the fishers' rock, far south
    };
    return harbours;
}

const std::vector<RoutePlace>& Routes() {
    // Every extra harbour has a route to one of the three that are always open, because the extras
    // open in a random order. No route loops or runs into another.
    static const std::vector<RoutePlace> routes{
        {P::Port_03, P::Port_04, {Px(104, 326), Px(170, 312), Px(250, 318), Px(320, 338), Px(372, 356)}},
        {P::Port_04, P::Port_06, {Px(372, 356), Px(418, 396), Px(428, 462), Px(442, 538)}},
        {P::Port_03, P::Port_06, {Px(104, 326), Px(152, 382), Px(250, 436), Px(350, 466), Px(442, 538)}},
        {P::Port_01, P::Port_04, {Px(154, 140), Px(190, 212), Px(260, 270), Px(330, 318), Px(372, 356)}},
        {P::Port_01, P::Port_03, {Px(154, 140), Px(110, 182), Px(82, 244), Px(104, 326)}},
        {P::Port_02, P::Port_04, {Px(498, 108), Px(490, 200), Px(452, 280), Px(420, 332), Px(372, 356)}},
        {P::Port_02, P::Port_05, {Px(498, 108), Px(505, 180), Px(470, 224), Px(420, 220), Px(392, 176)}},
        {P::Port_05, P::Port_04, {Px(392, 176), Px(424, 232), Px(428, 300), Px(372, 356)}},
        {P::Port_05, P::Port_01, {Px(392, 176), Px(330, 192), Px(250, 172), Px(190, 152), Px(154, 140)}},
        {P::Port_07, P::Port_03, {Px(190, 500), Px(170, 440), Px(150, 380), Px(104, 326)}},
        {P::Port_07, P::Port_06, {Px(190, 500), Px(250, 478), Px(330, 498), Px(400, 528), Px(442, 538)}},
        {P::Port_08, P::Port_07, {Px(150, 628), Px(110, 600), Px(110, 540), Px(150, 506), Px(190, 500)}},
        {P::Port_08, P::Port_03, {Px(150, 628), Px(162, 560), Px(150, 480), Px(140, 400), Px(104, 326)}},
        {P::Port_08, P::Port_06, {Px(150, 628), Px(230, 642), Px(320, 612), Px(400, 572), Px(442, 538)}},
    };
    return routes;
}

}  // namespace idleport
