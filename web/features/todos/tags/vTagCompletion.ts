// `v-tag-completion`: typing "#" in a text box lists the user's tags; choosing one replaces the fragment.
// The value may give the tags to offer; by default the library of the signed-in user, ranked by use.
import '../todoTexts'
import type { Directive } from 'vue'
import { appI18n } from '@/core/i18n/appI18n'
import { useAuthStore } from '@/core/stores/auth'
import { useTimeRecordStore } from '@/features/capture/records/timeRecord.store'
import { applyCompletion, completionCandidates, completionFragment, tagUseCounts } from './tagCompletionMatch'
import { completionPlacement } from './tagCompletionPlacement'
import { tagLibrary } from './tagLibrary'
import './tagCompletion.css'

type TextBox = HTMLInputElement | HTMLTextAreaElement
const ARIA = ['role', 'aria-autocomplete', 'aria-controls', 'aria-expanded', 'aria-activedescendant'] as const
let counter = 0

class TagCompletion {
  private list = document.createElement('ul')
  private items: string[] = []
  private active = 0
  private start = -1
  private composing = false
  private saved = new Map<string, string | null>()
  private readonly id = `bv-tag-completion-${++counter}`

  constructor(
    private box: TextBox,
    public tags: (() => string[]) | null,
  ) {
    this.list.id = this.id
    this.list.className = 'bv-tag-completion'
    this.list.setAttribute('role', 'listbox')
    this.list.setAttribute('aria-label', String(appI18n.global.t('todo1013.chooseTags')))
    this.list.hidden = true
    // A press chooses before the box loses focus.
    this.list.addEventListener('mousedown', this.onPress)
    document.body.appendChild(this.list)
    for (const name of ARIA) this.saved.set(name, box.getAttribute(name))
    box.setAttribute('aria-autocomplete', 'list')
    box.setAttribute('aria-controls', this.id)
    box.setAttribute('aria-expanded', 'false')
    ;(box as HTMLElement).addEventListener('keydown', this.onKey, { capture: true })
    box.addEventListener('input', this.update)
    box.addEventListener('click', this.update)
    box.addEventListener('blur', this.close)
    box.addEventListener('compositionstart', this.onCompositionStart)
    box.addEventListener('compositionend', this.onCompositionEnd)
  }

  destroy(): void {
    this.close()
    this.list.remove()
    const box = this.box
    box.removeEventListener('keydown', this.onKey as EventListener, { capture: true })
    box.removeEventListener('input', this.update)
    box.removeEventListener('click', this.update)
    box.removeEventListener('blur', this.close)
    box.removeEventListener('compositionstart', this.onCompositionStart)
    box.removeEventListener('compositionend', this.onCompositionEnd)
    for (const [name, value] of this.saved) {
      if (value === null) box.removeAttribute(name)
      else box.setAttribute(name, value)
    }
  }

  private library(): string[] {
    if (this.tags) return this.tags()
    const records = useTimeRecordStore().records
    return completionCandidates('', tagLibrary(useAuthStore().user), tagUseCounts(records))
  }

  private update = (): void => {
    if (this.composing) return
    const caret = this.box.selectionStart ?? this.box.value.length
    const fragment = completionFragment(this.box.value, caret)
    if (!fragment) return this.close()
    this.items = completionCandidates(fragment.query, this.library(), new Map())
    if (this.items.length === 0) return this.close()
    this.start = fragment.start
    this.active = Math.min(this.active, this.items.length - 1)
    this.render()
  }

  private render(): void {
    this.list.replaceChildren(
      ...this.items.map((tag, index) => {
        const item = document.createElement('li')
        item.id = `${this.id}-${index}`
        item.setAttribute('role', 'option')
        item.setAttribute('aria-selected', String(index === this.active))
        item.dataset.index = String(index)
        item.className = index === this.active ? 'is-active' : ''
        item.textContent = `# ${tag}`
        return item
      }),
    )
    this.list.hidden = false
    this.box.setAttribute('aria-expanded', 'true')
    this.box.setAttribute('aria-activedescendant', `${this.id}-${this.active}`)
    this.place()
    window.addEventListener('scroll', this.place, true)
    window.addEventListener('resize', this.place)
  }

  private place = (): void => {
    const rect = this.box.getBoundingClientRect()
    const at = completionPlacement(rect, this.list.offsetHeight, { width: window.innerWidth, height: window.innerHeight })
    Object.assign(this.list.style, { position: 'fixed', top: `${at.top}px`, left: `${at.left}px`, width: `${at.width}px` })
  }

  private close = (): void => {
    if (this.list.hidden) return
    this.list.hidden = true
    this.items = []
    this.active = 0
    this.box.setAttribute('aria-expanded', 'false')
    this.box.removeAttribute('aria-activedescendant')
    window.removeEventListener('scroll', this.place, true)
    window.removeEventListener('resize', this.place)
  }

  private choose(index: number): void {
    const tag = this.items[index]
    if (tag === undefined) return
    const caret = this.box.selectionStart ?? this.box.value.length
    const next = applyCompletion(this.box.value, this.start, caret, tag)
    this.box.value = next.text
    this.box.setSelectionRange(next.caret, next.caret)
    this.close()
    this.box.dispatchEvent(new Event('input', { bubbles: true }))
    this.box.focus()
  }

  private onKey = (event: KeyboardEvent): void => {
    if (this.composing || event.isComposing) {
      // Enter confirms the input method's text; it must not submit the box.
      if (event.key === 'Enter') event.stopImmediatePropagation()
      return
    }
    if (this.list.hidden) return
    const moves: Record<string, number> = { ArrowDown: 1, ArrowUp: -1 }
    if (event.key in moves) {
      this.active = Math.max(0, Math.min(this.items.length - 1, this.active + moves[event.key]!))
      this.render()
    } else if (event.key === 'Enter' || event.key === 'Tab') {
      this.choose(this.active)
    } else if (event.key === 'Escape') {
      this.close()
    } else {
      return
    }
    event.preventDefault()
    event.stopImmediatePropagation()
  }

  private onPress = (event: MouseEvent): void => {
    event.preventDefault()
    const item = (event.target as HTMLElement).closest<HTMLElement>('li[data-index]')
    if (item) this.choose(Number(item.dataset.index))
  }

  private onCompositionStart = (): void => {
    this.composing = true
    this.close()
  }

  private onCompositionEnd = (): void => {
    this.composing = false
    this.update()
  }
}

const instances = new WeakMap<HTMLElement, TagCompletion>()

function boxOf(el: HTMLElement): TextBox | null {
  if (el instanceof HTMLInputElement || el instanceof HTMLTextAreaElement) return el
  return el.querySelector<TextBox>('input, textarea')
}

const tagsGetter = (value: unknown): (() => string[]) | null => (Array.isArray(value) ? () => value as string[] : null)

export const vTagCompletion: Directive<HTMLElement, readonly string[] | undefined> = {
  mounted(el, binding) {
    const box = boxOf(el)
    if (box) instances.set(el, new TagCompletion(box, tagsGetter(binding.value)))
  },
  updated(el, binding) {
    const instance = instances.get(el)
    if (instance) instance.tags = tagsGetter(binding.value)
  },
  beforeUnmount(el) {
    instances.get(el)?.destroy()
    instances.delete(el)
  },
}
