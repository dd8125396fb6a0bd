// The shell's page API, window.__VELQUORA__: thin wrappers over the bridge's invoke, one namespace per command
// group. Every call is still checked against the capability by the shell. The plug-ins' scripts add their own
// namespaces to the same object.
(() => {
  const internals = window.__VELQUORA_INTERNALS__
  if (!internals) return
  const invoke = internals.invoke
  const camel = (name) => name.replace(/_([a-z])/g, (_, c) => c.toUpperCase())
  const group = (name, commands) =>
    Object.freeze(Object.fromEntries(commands.map((cmd) => [camel(cmd), (args = {}) => invoke(`plugin:${name}|${cmd}`, args)])))
  const groups = {
    app: ['bundle_type', 'identifier', 'name', 'register_listener', 'remove_listener', 'version', 'framework_version'],
    event: ['emit', 'emit_to', 'listen', 'unlisten'],
    image: ['from_bytes', 'from_path', 'new', 'rgba', 'size'],
    menu: ['append', 'create_default', 'get', 'insert', 'is_checked', 'is_enabled', 'items', 'new', 'popup', 'prepend',
      'remove', 'remove_at', 'set_accelerator', 'set_as_app_menu', 'set_as_help_menu_for_nsapp', 'set_as_window_menu',
      'set_as_windows_menu_for_nsapp', 'set_checked', 'set_enabled', 'set_icon', 'set_text', 'text'],
    path: ['basename', 'dirname', 'extname', 'is_absolute', 'join', 'normalize', 'resolve', 'resolve_directory'],
    resources: ['close'],
    tray: ['get_by_id', 'new', 'remove_by_id', 'set_icon', 'set_icon_as_template', 'set_menu',
      'set_show_menu_on_left_click', 'set_temp_dir_path', 'set_title', 'set_tooltip', 'set_visible'],
    webview: ['get_all_webviews', 'internal_toggle_devtools', 'webview_position', 'webview_size'],
    window: ['available_monitors', 'current_monitor', 'cursor_position', 'get_all_windows', 'inner_position',
      'inner_size', 'is_always_on_top', 'is_closable', 'is_decorated', 'is_enabled', 'is_focused', 'is_fullscreen',
      'is_maximizable', 'is_maximized', 'is_minimizable', 'is_minimized', 'is_resizable', 'is_visible',
      'monitor_from_point', 'outer_position', 'outer_size', 'primary_monitor', 'scale_factor', 'theme', 'title',
      'close', 'hide', 'show', 'maximize', 'minimize', 'unmaximize', 'set_title', 'internal_toggle_maximize',
      'start_dragging'],
  }
  const dragAttribute = 'data-velquora-drag-region'
  const interactive = 'a[href], button, input, select, textarea, label, summary, [contenteditable=""], ' +
    '[contenteditable="true"], [role="button"], [role="link"], [tabindex]:not([tabindex="-1"])'
  const inDragRegion = (target) => {
    if (!target || typeof target.closest !== 'function') return false
    const region = target.closest(`[${dragAttribute}]`)
    if (!region) return false
    const control = target.closest(interactive)
    return !control || !region.contains(control)
  }

  const api = {}
  Object.defineProperty(api, 'core', { value: Object.freeze({ invoke }), enumerable: true })
  for (const [name, commands] of Object.entries(groups)) {
    Object.defineProperty(api, name, { value: group(name, commands), enumerable: true })
  }
  Object.defineProperty(api, 'dragRegionAttribute', { value: dragAttribute, enumerable: true })
  Object.defineProperty(window, '__VELQUORA__', { value: api, enumerable: false, writable: false, configurable: false })

  // A primary press on an element carrying the drag-region attribute moves the window; a double click toggles
  // maximising. Controls inside the region keep their own clicks.
  window.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !inDragRegion(event.target)) return
    if (event.detail === 2) {
      invoke('plugin:window|internal_toggle_maximize').catch(() => {})
    } else if (event.detail === 1) {
      invoke('plugin:window|start_dragging').catch(() => {})
    }
  }, true)
})();
