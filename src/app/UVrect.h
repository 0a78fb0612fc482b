// A rectangle of the output paired with the rectangle of the source that is drawn into it.
#pragma once

struct UVrect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int u = 0;
    int v = 0;
    int texWidth = 0;
    int texHeight = 0;
};
