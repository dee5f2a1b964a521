// EngineTest is header-only: this library is linked by every test program, and only
// the engine's own test program links the engine, so nothing of it is compiled here.
