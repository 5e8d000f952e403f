// Placeholder so the library has a source until its routines land.
namespace quorvel {}
