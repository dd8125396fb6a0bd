// The opener plug-in's page API, window.__VELQUORA__.opener, and its click listener: a web, mail or telephone
// link clicked with the primary button (neither Meta nor Alt held) opens with the system when its target is
// "_blank" or Control or Shift is held, unless a listener of the page handled the click first.
(() => {
  const api = window.__VELQUORA__
  if (!api) return
  const invoke = api.core.invoke
  const openUrl = (url) => invoke('plugin:opener|open_url', { url: String(url) })
  Object.defineProperty(api, 'opener', {
    value: Object.freeze({
      openUrl,
      openPath: (path) => invoke('plugin:opener|open_path', { path: String(path) }),
      revealItemInDir: (path) => invoke('plugin:opener|reveal_item_in_dir', { path: String(path) }),
    }),
    enumerable: true,
  })

  const Anchor = window.HTMLAnchorElement
  const opened = ['http:', 'https:', 'mailto:', 'tel:']
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return
    const link = event.composedPath().find((node) => node instanceof Anchor)
    if (!link || !link.href) return
    if (link.target !== '_blank' && !event.ctrlKey && !event.shiftKey) return
    let protocol
    try {
      protocol = new URL(link.href).protocol
    } catch {
      return
    }
    if (!opened.includes(protocol)) return
    event.preventDefault()
    openUrl(link.href).catch((error) => console.error('[opener]', error))
  })
})();
