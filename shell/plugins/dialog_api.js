// The dialog plug-in's page API: window.__VELQUORA__.dialog.
(() => {
  const api = window.__VELQUORA__
  if (!api) return
  const invoke = api.core.invoke
  const options = (value) => (typeof value === 'string' ? { title: value } : { ...(value ?? {}) })
  const box = (cmd) => (message, opts) => invoke(`plugin:dialog|${cmd}`, { ...options(opts), message: String(message) })
  Object.defineProperty(api, 'dialog', {
    value: Object.freeze({
      ask: box('ask'),
      confirm: box('confirm'),
      message: box('message'),
      open: (opts) => invoke('plugin:dialog|open', options(opts)),
      save: (opts) => invoke('plugin:dialog|save', options(opts)),
    }),
    enumerable: true,
  })
})();
