// Each input builds a fresh element tree of thousands of objects; recording
// the call stack of every allocation took a third of the run. A fault found
// is replayed by the tests of the sanitizer build, whose reports keep the
// full stacks (and ASAN_OPTIONS still overrides this for a single replay).
extern "C" const char *__asan_default_options()
{
    return "malloc_context_size=0";
}
