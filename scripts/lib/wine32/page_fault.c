// QEMU 7.2 does not tell a signal handler which trap was taken, so Wine reports every bad access as an
// illegal instruction, even those that it means to catch. Preloaded into the guest, this fills it in.
extern void *dlsym(void *library, const char *name);

#define RTLD_NEXT ((void *)-1)
enum { SIGSEGV = 11, SA_SIGINFO = 4, UNKNOWN_TRAP = -1, PAGE_FAULT = 14, TRAP_IN_CONTEXT = 17 };

typedef void handler(int signal, void *information, int *context);

struct sigaction {
    handler *function;
    unsigned mask[32];
    int flags;
    void *restorer;
};

static handler *wine_handler;

static void on_bad_access(int signal, void *information, int *context) {
    if (context[TRAP_IN_CONTEXT] == UNKNOWN_TRAP) context[TRAP_IN_CONTEXT] = PAGE_FAULT;
    wine_handler(signal, information, context);
}

int sigaction(int signal, const struct sigaction *action, struct sigaction *old) {
    __typeof__(sigaction) *set = dlsym(RTLD_NEXT, "sigaction");
    if (signal != SIGSEGV || !action || !(action->flags & SA_SIGINFO)) return set(signal, action, old);

    struct sigaction wrapped = *action;
    wine_handler = action->function;
    wrapped.function = on_bad_access;
    return set(signal, &wrapped, old);
}
