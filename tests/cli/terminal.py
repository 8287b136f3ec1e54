"""A program run with a terminal as its standard output, for the tests of
what sovaki-cal writes to one."""
import fcntl
import os
import pty
import struct
import sys
import termios


def output_on_terminal(argv, env, columns=None):
    """All that the program `argv` writes to a terminal (`columns` wide, when
    given) until it ends."""
    pid, fd = pty.fork()
    if pid == 0:
        if columns:
            fcntl.ioctl(sys.stdout.fileno(), termios.TIOCSWINSZ,
                        struct.pack("HHHH", 50, columns, 0, 0))
        os.execve(argv[0], argv, env)
    output = b""
    while True:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        output += chunk
    os.waitpid(pid, 0)
    return output
