// @vitest-environment happy-dom
import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import AuthCodeInput from './AuthCodeInput.vue'

function cells(wrapper: ReturnType<typeof mount>) {
  return wrapper.findAll('.auth-code-input__cell')
}

describe('AuthCodeInput', () => {
  it('shows the typed digits in six cells and marks the next one only while focused', async () => {
    const wrapper = mount(AuthCodeInput, { props: { modelValue: '123' }, attrs: { class: 'outer', placeholder: '请输入6位验证码' } })
    expect(cells(wrapper).map((c) => c.text())).toEqual(['1', '2', '3', '', '', ''])
    expect(wrapper.find('.is-next').exists()).toBe(false)
    const input = wrapper.get('input')
    await input.trigger('focus')
    expect(cells(wrapper).findIndex((c) => c.classes('is-next'))).toBe(3)
    // Class goes to the field, every other attribute to the input.
    expect(wrapper.classes()).toContain('outer')
    expect(input.attributes('placeholder')).toBe('请输入6位验证码')
    expect(input.attributes('autocomplete')).toBe('one-time-code')
    expect(input.attributes('inputmode')).toBe('numeric')
  })

  it('keeps the sixth cell marked once full, and never passes on more than six characters', async () => {
    const wrapper = mount(AuthCodeInput, { props: { modelValue: '123456' } })
    const input = wrapper.get('input')
    await input.trigger('focus')
    expect(cells(wrapper).findIndex((c) => c.classes('is-next'))).toBe(5)
    input.element.value = '1234567'
    await input.trigger('input')
    expect(wrapper.emitted('update:modelValue')?.at(-1)).toEqual(['123456'])
  })
})
