#!/usr/bin/env python3
"""A print server on a loopback port that misbehaves in one way.

    print_server.py KIND PORT_FILE [SECONDS]

Writes its port to PORT_FILE once it listens and ends by itself after
SECONDS (default 60), whatever its clients do. KIND is one of
  silent          accepts, never reads, never answers
  ok_then_silent  answers OPTIONS, and the first IPP request with a valid
                  reply, then never answers again
  one_byte        sends one byte of a reply and stops
  trickle         sends a reply one byte a second
  huge_header     sends a 10 MB header line, and then nothing
  huge_body       announces a 2 GB IPP reply and sends it at 2 MB/s
  garbage         answers with 64 kB of random bytes and hangs up
  reset           resets every connection as it comes
"""
import os
import signal
import socket
import struct
import sys
import threading
import time

kind, port_file = sys.argv[1], sys.argv[2]
signal.alarm(int(sys.argv[3]) if len(sys.argv) > 3 else 60)

held = []
first_ipp_answered = threading.Event()


def read_head(conn, buffered=b""):
    """The request's head and what came after it, or None once the client has gone."""
    data = buffered
    while b"\r\n\r\n" not in data:
        chunk = conn.recv(65536)
        if not chunk:
            return None
        data += chunk
    head, _, rest = data.partition(b"\r\n\r\n")
    return head.decode("latin-1"), rest


def content_length(head):
    for line in head.split("\r\n")[1:]:
        name, _, value = line.partition(":")
        if name.strip().lower() == "content-length":
            return int(value.strip())
    return 0


def ipp_reply(request_id):
    # IPP 2.0, successful-ok, the two attributes every reply starts with.
    def attribute(tag, name, value):
        return (struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) + value)

    return (struct.pack(">BBHI", 2, 0, 0, request_id) + b"\x01" +
            attribute(0x47, b"attributes-charset", b"utf-8") +
            attribute(0x48, b"attributes-natural-language", b"en") + b"\x03")


def hold(conn):
    held.append(conn)


def ok_then_silent(conn):
    rest = b""
    while True:
        got = read_head(conn, rest)
        if got is None:
            return
        head, rest = got
        length = content_length(head)
        while len(rest) < length:
            chunk = conn.recv(65536)
            if not chunk:
                return
            rest += chunk
        body, rest = rest[:length], rest[length:]
        if head.startswith("OPTIONS"):
            conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n")
        elif not first_ipp_answered.is_set() and len(body) >= 8:
            first_ipp_answered.set()
            reply = ipp_reply(struct.unpack(">I", body[4:8])[0])
            conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                         b"Content-Length: %d\r\n\r\n" % len(reply) + reply)
        else:
            return hold(conn)


def one_byte(conn):
    if read_head(conn):
        conn.sendall(b"H")
    hold(conn)


def trickle(conn):
    if not read_head(conn):
        return
    reply = b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 100\r\n\r\n"
    for i in range(10**6):
        conn.sendall(reply[i % len(reply):i % len(reply) + 1])
        time.sleep(1)


def huge_header(conn):
    if not read_head(conn):
        return
    conn.sendall(b"HTTP/1.1 200 OK\r\nX-Filler: ")
    for _ in range(10):
        conn.sendall(b"a" * 1024 * 1024)
    hold(conn)


def huge_body(conn):
    got = read_head(conn)
    if not got:
        return
    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                 b"Content-Length: 2147483648\r\n\r\n" + ipp_reply(1)[:-1])
    # One keyword attribute after another, as long as the client reads.
    chunk = (struct.pack(">BH", 0x44, 1) + b"x" + struct.pack(">H", 1) + b"y") * 30000
    while True:
        conn.sendall(chunk)
        time.sleep(len(chunk) / (2 * 1024 * 1024))


def garbage(conn):
    if read_head(conn):
        conn.sendall(os.urandom(65536))
    conn.close()


def reset(conn):
    conn.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    conn.close()


def serve(conn):
    try:
        {"silent": hold, "ok_then_silent": ok_then_silent, "one_byte": one_byte,
         "trickle": trickle, "huge_header": huge_header, "huge_body": huge_body,
         "garbage": garbage, "reset": reset}[kind](conn)
    except OSError:
        pass


server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
server.bind(("127.0.0.1", 0))
server.listen(64)
with open(port_file + ".tmp", "w") as f:
    f.write(str(server.getsockname()[1]))
os.rename(port_file + ".tmp", port_file)
while True:
    threading.Thread(target=serve, args=(server.accept()[0],), daemon=True).start()
