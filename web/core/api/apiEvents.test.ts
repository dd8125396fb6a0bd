import { describe, expect, it } from 'vitest'
import { isCredentialCheck, isRecordsWrite } from './apiEvents'

describe('records-write detection', () => {
  it.each([
    ['POST', '/records', true],
    ['post', 'records', true],
    ['PUT', '/records/42', true],
    ['DELETE', '/records/42/', true],
    ['PATCH', 'records/7', true],
    ['POST', '/records/batch', true],
    ['POST', '/records/import?dryRun=1', true],
    ['GET', '/records', false],
    ['GET', '/records/42', false],
    ['POST', '/records/search', false],
    ['POST', '/records/tags', false],
    ['PUT', '/records/42/images', false],
    ['DELETE', '/records/abc', false],
    ['POST', '/records/batch/extra', false],
    ['POST', '/quick-buttons/3/record', false],
    ['POST', '//records', false],
  ])('%s %s → %s', (method, url, expected) => {
    expect(isRecordsWrite(method, url)).toBe(expected)
  })
})

describe('requests whose 401 means wrong credentials', () => {
  it.each([
    ['POST', '/auth/login', true],
    ['post', 'auth/login/', true],
    ['POST', '/auth/login-with-code', true],
    ['PUT', '/auth/password', true],
    ['GET', '/auth/login', false],
    ['POST', '/auth/password', false],
    ['GET', '/auth/me', false],
    ['PUT', '/auth/profile', false],
    ['POST', '/admin/login', false],
  ])('%s %s → %s', (method, url, expected) => {
    expect(isCredentialCheck(method, url)).toBe(expected)
  })
})
