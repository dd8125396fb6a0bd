// Transient success, error and warning messages of every view. Titles and messages are always
// inserted as text: they often carry a service's `message`, which is outside input.
export type ToastType = 'success' | 'error' | 'warning' | 'info'

export interface ToastOptions {
  type?: ToastType
  message: string
  title?: string
  persistent?: boolean
  duration?: number
}

const looks: Record<ToastType, { background: string; icon: string }> = {
  success: { background: 'success', icon: 'bi-check-circle-fill' },
  error: { background: 'danger', icon: 'bi-exclamation-circle-fill' },
  warning: { background: 'warning', icon: 'bi-exclamation-triangle-fill' },
  info: { background: 'info', icon: 'bi-info-circle-fill' },
}

export const TOAST_DEFAULT_DURATION_MS = 2000
export const TOAST_SHOW_DELAY_MS = 10
export const TOAST_FADE_MS = 300
export const TOAST_CONTAINER_ID = 'notification-container'

interface Entry {
  element: HTMLElement
  hideTimer?: ReturnType<typeof setTimeout>
  hiding: boolean
}

const toasts = new Map<string, Entry>()

function container(): HTMLElement {
  let found = document.getElementById(TOAST_CONTAINER_ID)
  if (!found) {
    found = document.createElement('div')
    found.id = TOAST_CONTAINER_ID
    found.className = 'bv-toast-stack'
    document.body.append(found)
  }
  return found
}

function toastId(): string {
  const random = Array.from({ length: 9 }, () => Math.floor(Math.random() * 36).toString(36)).join('')
  return `notification-${Date.now()}-${random}`
}

function element<K extends keyof HTMLElementTagNameMap>(tag: K, className?: string, text?: string): HTMLElementTagNameMap[K] {
  const node = document.createElement(tag)
  if (className) node.className = className
  if (text !== undefined) node.textContent = text
  return node
}

function show(options: ToastOptions): string {
  const type: ToastType = options.type && options.type in looks ? options.type : 'info'
  const look = looks[type]
  const id = toastId()

  const toast = element('div', `bv-toast text-bg-${look.background}`)
  toast.id = id
  toast.setAttribute('role', 'alert')
  toast.setAttribute('aria-live', 'assertive')
  toast.setAttribute('aria-atomic', 'true')

  const body = element('div', 'bv-toast__body')
  const icon = element('i', `bi ${look.icon} bv-toast__icon`)
  icon.setAttribute('aria-hidden', 'true')
  const text = element('div', 'bv-toast__text')
  if (options.title) text.append(element('strong', 'bv-toast__title', String(options.title)), element('br'))
  text.append(document.createTextNode(String(options.message ?? '')))
  body.append(icon, text)

  const close = element('button', 'bv-toast__close btn-close')
  close.type = 'button'
  close.setAttribute('aria-label', 'Close')
  close.addEventListener('click', () => hide(id))

  toast.append(body, close)
  container().append(toast)

  const entry: Entry = { element: toast, hiding: false }
  toasts.set(id, entry)
  setTimeout(() => toast.classList.add('is-visible'), TOAST_SHOW_DELAY_MS)
  if (!options.persistent) entry.hideTimer = setTimeout(() => hide(id), options.duration ?? TOAST_DEFAULT_DURATION_MS)
  return id
}

function hide(id: string): void {
  const entry = toasts.get(id)
  if (!entry || entry.hiding) return
  entry.hiding = true
  clearTimeout(entry.hideTimer)
  entry.element.classList.remove('is-visible')
  entry.element.classList.add('is-leaving')
  setTimeout(() => {
    entry.element.remove()
    toasts.delete(id)
  }, TOAST_FADE_MS)
}

function clearAll(): void {
  for (const id of [...toasts.keys()]) hide(id)
}

export const NotificationManager = {
  show,
  hide,
  clearAll,
  showSuccess: (message: string, title?: string) => show({ type: 'success', message, title }),
  showError: (message: string, title?: string) => show({ type: 'error', message, title }),
  showWarning: (message: string, title?: string) => show({ type: 'warning', message, title }),
}

declare global {
  interface Window {
    NotificationManager: typeof NotificationManager
  }
}

if (typeof window !== 'undefined') window.NotificationManager = NotificationManager
