/* The image library's decoder, compiled here with the fuzzing instrumentation. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
