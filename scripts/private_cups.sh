#!/usr/bin/env bash
# A private CUPS server with one PDF printer as its default, for the printing tests; nothing in
# /etc is touched. Its jobs come out as DIR/out/job.pdf.
#   scripts/private_cups.sh start DIR [LIMIT]
#                                       starts cupsd on DIR/cups.sock (DIR must exist, be empty,
#                                       and sit in folders that every user may pass through);
#                                       with LIMIT (such as 4k) the server breaks off any request
#                                       larger than that, so a longer job reaches it cut
#   scripts/private_cups.sh stop DIR    stops that cupsd and removes DIR
# Start prints the CUPS_SERVER value to use; it fails when cupsd cannot be started.
set -euo pipefail

command="${1:-}"
dir="${2:-}"
limit="${3:-}"
[ -n "$command" ] && [ -n "$dir" ] || { echo "usage: $0 start DIR [LIMIT] | stop DIR" >&2; exit 2; }
# A server that is gone has nothing left to stop.
[ "$command" = stop ] && [ ! -d "$dir" ] && exit 0
dir="$(cd "$dir" && pwd)"

stop_cupsd() {
    if [ -f "$dir/cupsd.pid" ]; then
        pid="$(cat "$dir/cupsd.pid")"
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
        rm -f "$dir/cupsd.pid"
    fi
}

stop() {
    stop_cupsd
    rm -rf "$dir"
}

start_cupsd() {
    cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    for _ in $(seq 100); do
        [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
        kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    if ! lpstat -r >/dev/null 2>&1; then
        echo "cupsd did not start:" >&2
        cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
        stop
        exit 1
    fi
}

case "$command" in
start)
    command -v cupsd >/dev/null || PATH="$PATH:/usr/sbin:/sbin"
    command -v cupsd >/dev/null || { echo "cupsd is not installed" >&2; exit 1; }
    mkdir -p "$dir"/{spool,cache,state,log,out}
    # Filters run as the unprivileged lp user when cupsd runs as root: they must reach the spool.
    chmod 755 "$dir" "$dir"/{spool,cache,state,log,out}
    cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
    cat >"$dir/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/spool
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
DataDir /usr/share/cups
ServerBin /usr/lib/cups
CONF
    export CUPS_SERVER="$dir/cups.sock"
    start_cupsd
    ppd=lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd
    # lpadmin warns that printer drivers are deprecated; the PDF driver is what we want.
    if ! lpadmin -p TESTPDF -E -v "file://$dir/out/job.pdf" -m "$ppd" 2>"$dir/log/lpadmin.out" ||
        ! lpadmin -d TESTPDF; then
        cat "$dir/log/lpadmin.out" >&2
        echo "the PDF printer could not be set up" >&2
        stop
        exit 1
    fi
    # A second printer whose filter always fails, as a broken driver would: CUPS ends its jobs
    # as completed with errors and nothing comes out. Tests choose it with PRINTER=FAILING.
    sed 's|^\*cupsFilter: "application/vnd.cups-pdf 0 -"|*cupsFilter: "application/vnd.cups-pdf 0 /bin/false"|' \
        "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd" >"$dir/failing.ppd"
    if ! grep -q /bin/false "$dir/failing.ppd" ||
        ! lpadmin -p FAILING -E -v "file://$dir/out/failing.pdf" -P "$dir/failing.ppd" 2>>"$dir/log/lpadmin.out"; then
        cat "$dir/log/lpadmin.out" >&2
        echo "the failing printer could not be set up" >&2
        stop
        exit 1
    fi
    if [ -n "$limit" ]; then
        # Setting the printer up takes larger requests than the limit: it comes after, with a
        # restart (cupsd saves the printer when it stops).
        stop_cupsd
        echo "MaxRequestSize $limit" >>"$dir/cupsd.conf"
        start_cupsd
        lpstat -p TESTPDF >/dev/null 2>&1 || { echo "the printer did not survive the restart" >&2; stop; exit 1; }
    fi
    echo "$CUPS_SERVER"
    ;;
stop)
    stop
    ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
