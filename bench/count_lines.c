/* The floor for the import: a plain C program that only reads the launch log and the satellite
 * catalogue and counts their lines. bench/cli.sh times the import against it. */

#include <stdio.h>
#include <string.h>

static long countLines(const char* path)
{
    static char buffer[1 << 16];
    FILE* file = fopen(path, "rb");
    if (!file) {
        perror(path);
        return -1;
    }
    long lines = 0;
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
        for (const char* p = buffer; (p = memchr(p, '\n', (size_t)(buffer + n - p))) != NULL; ++p)
            ++lines;
    fclose(file);
    return lines;
}

int main(int argc, char** argv)
{
    long total = 0;
    for (int i = 1; i < argc; ++i) {
        const long lines = countLines(argv[i]);
        if (lines < 0)
            return 1;
        total += lines;
    }
    printf("%ld lines\n", total);
    return 0;
}
