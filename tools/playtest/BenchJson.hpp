#pragma once

#include <cstddef>
#include <vector>

/// How long reading JSON takes, for texts of the two shapes that grow with what a server sends: an array of many small
/// objects, as a ranking comes, and one object of many members.
struct JsonReadingFigure {
    const char* shape;
    std::size_t count;
    std::size_t bytes;
    double seconds;
};

/// For 10,000 and 100,000 objects in an array, and for objects of 30,000 and 100,000 members.
std::vector<JsonReadingFigure> MeasureJsonReading();
