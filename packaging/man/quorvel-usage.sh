#!/bin/sh
# What `quorvel --help` should print; help2man reads it until the program answers --help itself.
cat <<'USAGE'
usage: quorvel [--data DIR] [/m] [/e] [/hsp] [/ndt] [/pc] [/test]

Options:
  --data DIR   open this data folder for this run, without changing the stored one
  /m           start even when another instance runs
  /e           accepted and shown in the window title; no other effect yet
  /hsp         allow asking intervals under 3 s and show times with milliseconds
  /ndt         keep the temporary files of downloads and conversions
  /pc          run conversions in parallel instead of one at a time
  /test        testing mode (among others, up to 9999999 samples shown instead of 100000)

Switches are also accepted as -m, -e, ..., in any case.
USAGE
