// A library with the chart module's file name, planted in the working folder
// to see whether mic3201calc-cli loads it: its constructor leaves a file
// named PLANTED in the working folder.
#include <fcntl.h>
#include <unistd.h>

__attribute__((constructor)) static void LeaveAMark() {
    const int file = open("PLANTED", O_CREAT | O_WRONLY, 0644);
    if (file >= 0) close(file);
}
