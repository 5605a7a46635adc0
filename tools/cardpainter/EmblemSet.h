#pragma once
// The emblems one by one, grouped in files by what they show. Each draws in the emblem box of
// Emblems.h.

#include <QPainter>

namespace cardpainter::emblems {

// People and what they wear or feel (EmblemsPeople.cpp).
void man(QPainter& p);
void woman(QPainter& p);
void children(QPainter& p);
void love(QPainter& p);
void mask(QPainter& p);
void crown(QPainter& p);

// Buildings and places (EmblemsPlaces.cpp).
void house(QPainter& p);
void bridge(QPainter& p);
void well(QPainter& p);
void rampart(QPainter& p);
void labyrinth(QPainter& p);
void lighthouse(QPainter& p);

// Objects and tools (EmblemsObjects.cpp).
void lantern(QPainter& p);
void work(QPainter& p);
void clock(QPainter& p);
void mirror(QPainter& p);
void forge(QPainter& p);
void quill(QPainter& p);
void chest(QPainter& p);
void banquet(QPainter& p);
void lawsuit(QPainter& p);

// Nature, weather and travel (EmblemsNature.cpp).
void health(QPainter& p);
void journey(QPainter& p);
void orchard(QPainter& p);
void spring(QPainter& p);
void storm(QPainter& p);
void seed(QPainter& p);

}  // namespace cardpainter::emblems
