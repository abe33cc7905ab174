// Writes the demo piece's picture: a small checkerboard PNG, drawn and written with Cairo.
#include <cairo.h>

#include <cstdio>
#include <string>

// Paints 8-pixel squares over the whole surface and saves it; wrong arguments return 2 and a
// failed write returns 1.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: seekpix_demo_png OUT.png WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::stoi(argv[2]);
    const int height = std::stoi(argv[3]);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    for (int y = 0; y < height; y += 8) {
        for (int x = 0; x < width; x += 8) {
            // The parity of column plus row picks the colour: square (0,0) sums to 0 and is
            // yellow, (1,0) sums to 1 and is blue.
            const bool light = ((x / 8) + (y / 8)) % 2 == 0;
            if (light)
                cairo_set_source_rgb(cr, 240 / 255.0, 200 / 255.0, 60 / 255.0);
            else
                cairo_set_source_rgb(cr, 40 / 255.0, 90 / 255.0, 160 / 255.0);
            // When a side is not a multiple of 8, Cairo clips the last square at the surface edge.
            cairo_rectangle(cr, x, y, 8, 8);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    // Cairo keeps earlier surface errors, so a surface that could not be created is reported here
    // too.
    const cairo_status_t status = cairo_surface_write_to_png(surface, argv[1]);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "seekpix_demo_png: cannot write %s: %s\n", argv[1], cairo_status_to_string(status));
        return 1;
    }
    return 0;
}
