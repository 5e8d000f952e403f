// The DXF writer as a module of its own: the program loads it, with dxflib, only when it writes
// a DXF file.
#include "dxf/dxf_writer.h"
#include "export/cut_file.h"

#include <type_traits>

#ifdef _WIN32
#define QUORVEL_MODULE_ENTRY extern "C" __declspec(dllexport)
#else
#define QUORVEL_MODULE_ENTRY extern "C"
#endif

QUORVEL_MODULE_ENTRY quorvel::DxfEncoder quorvelDxfEncoder() {
    static_assert(std::is_same_v<quorvel::DxfEncoderEntry, decltype(&quorvelDxfEncoder)>);
    return &quorvel::cutDrawingDxf;
}
