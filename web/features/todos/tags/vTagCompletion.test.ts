// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest'
import { defineComponent, h, ref, withDirectives } from 'vue'
import { mount } from '@vue/test-utils'
import { vTagCompletion } from './vTagCompletion'

const Box = defineComponent({
  setup() {
    const text = ref('')
    const submitted = ref(0)
    return () =>
      withDirectives(
        h('input', {
          value: text.value,
          onInput: (e: Event) => (text.value = (e.target as HTMLInputElement).value),
          onKeydown: (e: KeyboardEvent) => e.key === 'Enter' && submitted.value++,
          'data-submitted': submitted.value,
        }),
        [[vTagCompletion, ['工作', '工作/项目', '学习']]],
      )
  },
})

function type(input: HTMLInputElement, value: string) {
  input.value = value
  input.setSelectionRange(value.length, value.length)
  input.dispatchEvent(new Event('input'))
}
const list = () => document.querySelector<HTMLUListElement>('.bv-tag-completion')!
const key = (input: HTMLInputElement, k: string) => input.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true, cancelable: true }))

afterEach(() => {
  document.body.innerHTML = ''
})

describe('vTagCompletion', () => {
  it('opens on "#", narrows by the fragment and closes after a space', () => {
    const wrapper = mount(Box, { attachTo: document.body })
    const input = wrapper.element as HTMLInputElement
    type(input, '写周报 #')
    expect(list().hidden).toBe(false)
    expect([...list().children].map((li) => li.textContent)).toEqual(['# 工作', '# 工作/项目', '# 学习'])
    expect(input.getAttribute('aria-expanded')).toBe('true')
    type(input, '写周报 #工作')
    expect(list().children).toHaveLength(2)
    type(input, '写周报 #工作 ')
    expect(list().hidden).toBe(true)
    wrapper.unmount()
  })

  it('chooses with Down and Enter, which does not reach the box, and restores the box on removal', async () => {
    const wrapper = mount(Box, { attachTo: document.body })
    const input = wrapper.element as HTMLInputElement
    input.focus()
    type(input, '写 #工')
    key(input, 'ArrowDown')
    key(input, 'Enter')
    await wrapper.vm.$nextTick()
    expect(input.value).toBe('写 #工作/项目 ')
    expect(input.selectionStart).toBe(input.value.length)
    expect(input.dataset.submitted).toBe('0')
    expect(list().hidden).toBe(true)
    wrapper.unmount()
    expect(input.hasAttribute('aria-controls')).toBe(false)
    expect(document.querySelector('.bv-tag-completion')).toBeNull()
  })
})
