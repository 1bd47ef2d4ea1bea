// In QEMU 7.2 all threads share one global descriptor table, where Linux gives each thread its own entries
// for FS and GS. A thread that reloads those registers, as it does after every exception and signal, turns
// into the thread that started last. Preloaded into the guest, this moves both to the local descriptor
// table, in which each thread has entries of its own.
extern long syscall(long, ...);
extern void *dlsym(void *library, const char *name);
extern void *malloc(unsigned size);
extern void free(void *block);
extern int pthread_mutex_lock(void *mutex);
extern int pthread_mutex_unlock(void *mutex);

#define RTLD_NEXT ((void *)-1)
enum { SYS_MODIFY_LDT = 123, SYS_SET_THREAD_AREA = 243, WRITE_LDT = 0x11 };
enum { FLAT_32_BIT_DATA = 0x51, ANY_ENTRY = -1, LOCAL_SELECTOR = 7, SELECTOR_SHIFT = 3 };
// Wine takes local entries from the bottom, and these come from the top.
enum { MAIN_THREAD_ENTRY = 8191, OTHER_THREAD_ENTRIES = 4096 };

struct descriptor {
    int entry;
    void *base;
    unsigned pages;
    unsigned flags;
};

struct start {
    void *(*function)(void *);
    void *argument;
    int entry;
};

static unsigned short global_selector;

static unsigned short get_gs(void) {
    unsigned short selector;
    __asm__ volatile("mov %%gs, %0" : "=r"(selector));
    return selector;
}

static void set_gs(unsigned short selector) {
    __asm__ volatile("mov %0, %%gs" : : "r"(selector) : "memory");
}

static struct descriptor describe_this_thread(int entry) {
    return (struct descriptor){entry, __builtin_thread_pointer(), 0xfffff, FLAT_32_BIT_DATA};
}

static void move_gs_to_local_entry(int entry) {
    struct descriptor descriptor = describe_this_thread(entry);
    syscall(SYS_MODIFY_LDT, WRITE_LDT, &descriptor, sizeof descriptor);
    set_gs(entry << SELECTOR_SHIFT | LOCAL_SELECTOR);
}

__attribute__((constructor)) static void start_process(void) {
    global_selector = get_gs();
    move_gs_to_local_entry(MAIN_THREAD_ENTRY);

    // Wine uses local entries for FS by itself when no global one is free.
    struct descriptor filler;
    do {
        filler = describe_this_thread(ANY_ENTRY);
    } while (syscall(SYS_SET_THREAD_AREA, &filler) == 0);
}

static void *start_thread(void *block) {
    const struct start start = *(struct start *)block;
    move_gs_to_local_entry(start.entry);
    free(block);
    return start.function(start.argument);
}

int pthread_create(void *thread, const void *attributes, void *(*function)(void *), void *argument) {
    static long mutex[8];
    static unsigned count;
    __typeof__(pthread_create) *create = dlsym(RTLD_NEXT, "pthread_create");
    struct start *start = malloc(sizeof *start);

    pthread_mutex_lock(mutex);
    *start = (struct start){function, argument, MAIN_THREAD_ENTRY - 1 - count++ % OTHER_THREAD_ENTRIES};
    // The C library sets up the new thread through the entry that GS names, which must be the global one.
    const unsigned short local_selector = get_gs();
    struct descriptor descriptor = describe_this_thread(global_selector >> SELECTOR_SHIFT);
    syscall(SYS_SET_THREAD_AREA, &descriptor);
    set_gs(global_selector);
    const int error = create(thread, attributes, start_thread, start);
    set_gs(local_selector);
    pthread_mutex_unlock(mutex);

    if (error) free(start);
    return error;
}
