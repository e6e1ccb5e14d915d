/* What the import's safe replacement of its files costs: the six files of an import of the 2020
 * log (sizes as written) replaced the way AtomicFileWriter does it (unnamed temporary file, lock,
 * write, link, rename over the old file) against writing the same bytes to files that did not
 * exist and against overwriting in place. Prints the median milliseconds of one round.
 * usage: atomic_replace FOLDER RUNS */

#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

static const char* const kNames[] = {"launch.ldbf",         "orbitmode.txt",       "skyledger.lvfam",
                                     "skyledger.lvmodells", "skyledger.lvnations", "skyledger.spaceports"};
static const size_t kSizes[] = {5047328, 35, 454, 2329, 123, 685};
enum { kFiles = 6 };
static char bytes[5047328];

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static void check(int ok, const char* what)
{
    if (!ok) {
        perror(what);
        exit(1);
    }
}

static void replaceByRename(const char* folder, const char* path, const char* name, size_t size)
{
    char temp[4096], source[64];
    const int fd = open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    check(fd >= 0, "O_TMPFILE");
    flock(fd, LOCK_EX);
    check(write(fd, bytes, size) == (ssize_t)size, "write");
    snprintf(source, sizeof source, "/proc/self/fd/%d", fd);
    snprintf(temp, sizeof temp, "%s/.%s.bench1", folder, name);
    check(linkat(AT_FDCWD, source, AT_FDCWD, temp, AT_SYMLINK_FOLLOW) == 0, "linkat");
    check(close(fd) == 0, "close");
    check(rename(temp, path) == 0, "rename");
}

static void writePlain(const char* path, size_t size, int flags)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    check(fd >= 0, "open");
    check(write(fd, bytes, size) == (ssize_t)size, "write");
    check(close(fd) == 0, "close");
}

static int compare(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s FOLDER RUNS\n", argv[0]);
        return 2;
    }
    const char* folder = argv[1];
    const int runs = atoi(argv[2]);
    double* times = calloc((size_t)runs * 3, sizeof *times);
    static const char* const kModes[] = {"temporary file renamed over the old one", "new files (no old ones)",
                                         "overwritten in place (O_TRUNC)"};
    char path[4096];
    for (int r = 0; r < runs; ++r) {
        for (int mode = 0; mode < 3; ++mode) {
            // The old files exist for the first and last way; the second writes where none is.
            for (int k = 0; k < kFiles; ++k) {
                snprintf(path, sizeof path, "%s/%s", folder, kNames[k]);
                if (mode == 1)
                    unlink(path);
                else if (access(path, F_OK) != 0)
                    writePlain(path, kSizes[k], O_TRUNC);
            }
            sync();
            const double t0 = nowMs();
            for (int k = 0; k < kFiles; ++k) {
                snprintf(path, sizeof path, "%s/%s", folder, kNames[k]);
                if (mode == 0)
                    replaceByRename(folder, path, kNames[k], kSizes[k]);
                else
                    writePlain(path, kSizes[k], mode == 2 ? O_TRUNC : O_EXCL);
            }
            times[mode * runs + r] = nowMs() - t0;
        }
    }
    for (int mode = 0; mode < 3; ++mode) {
        qsort(times + mode * runs, (size_t)runs, sizeof *times, compare);
        printf("  %-42s %8.2f ms (median of %d)\n", kModes[mode], times[mode * runs + runs / 2], runs);
    }
    return 0;
}
