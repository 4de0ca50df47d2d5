// A shared object that is no language module: it exports none of the names.
extern "C" __attribute__((visibility("default"))) int NeniPrekladac() { return 0; }
