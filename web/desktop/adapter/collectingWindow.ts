// What window.open('') returns inside the shell: it collects the document the page writes and, once the page
// closes that document, opens it in a document window (printing it when the page asked to).

export interface CollectedDocument {
  html: string
  print: boolean
}

export interface CollectingWindow {
  closed: boolean
  opener: null
  onload: ((this: CollectingWindow, event?: Event) => unknown) | null
  onafterprint: ((event?: Event) => unknown) | null
  focus(): void
  print(): void
  close(): void
  document: { write(...parts: unknown[]): void; writeln(...parts: unknown[]): void; close(): void }
}

/**
 * `open` runs on the next turn of the event loop after the document's first `close`, unless the window was
 * closed meanwhile; a `print` inside `onload` still counts. A throwing `onload` goes to `report`.
 */
export function createCollectingWindow(
  open: (document: CollectedDocument) => void,
  report: (error: unknown) => void,
): CollectingWindow {
  let html = ''
  let printRequested = false
  let handedOver = false
  const win: CollectingWindow = {
    closed: false,
    opener: null,
    onload: null,
    onafterprint: null,
    focus() {},
    print() {
      printRequested = true
    },
    close() {
      win.closed = true
    },
    document: {
      write: (...parts) => void (html += parts.map(String).join('')),
      writeln: (...parts) => void (html += `${parts.map(String).join('')}\n`),
      close() {
        if (handedOver) return
        handedOver = true
        setTimeout(() => {
          if (win.closed) return
          try {
            win.onload?.call(win)
          } catch (error) {
            report(error)
          }
          open({ html, print: printRequested })
        }, 0)
      },
    },
  }
  return win
}
